#pragma once

#include "game/foundation/JQ_Components.h"

// The arena window of the hub.
class JQ_ArenaPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaPrepareCtrl, JQ_SimpleComp)
public:
    // The next arena entry is the tutorial one.
    void IsTutorial(bool bTutorial) { m_bTutorial = bTutorial; }
    // Runs once when the tutorial arena starts.
    void a_vTutorialEnd(Shared<Callback> vCallback) { m_vTutorialEnd = std::move(vCallback); }

private:
    bool m_bTutorial = false;
    Shared<Callback> m_vTutorialEnd;
};
