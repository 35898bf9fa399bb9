#pragma once

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;

// The arena window of the hub.
class JQ_ArenaPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaPrepareCtrl, JQ_SimpleComp)
public:
    // Resets and shows the popup for the main character; vClose runs when it closes.
    void InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vClose);
    // Closes a pending request box, else the popup.
    void OnClose();
    // Pays the arena entry once a match was found.
    engine::Routine ArenaPayment();
    // The next arena entry is the tutorial one.
    void IsTutorial(bool bTutorial) { m_bTutorial = bTutorial; }
    // Runs once when the tutorial arena starts.
    void a_vTutorialEnd(Shared<Callback> vCallback) { m_vTutorialEnd = std::move(vCallback); }

private:
    bool m_bTutorial = false;
    Shared<Callback> m_vTutorialEnd;
};
