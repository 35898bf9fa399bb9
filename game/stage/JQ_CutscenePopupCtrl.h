#pragma once

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Localize;
}

class JQ_CutsceneCtrl;

// The popup shown over a cutscene: a skip button for stages cleared before and a label
// with the stage boss's name.
class JQ_CutscenePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CutscenePopupCtrl, JQ_SimpleComp)
public:
    virtual void ResetCutsceneCtrl(Ref<JQ_CutsceneCtrl> vCtrl);
    // The skip button: ends the cutscene, whose finish callbacks then run.
    virtual void Stop();

private:
    engine::Routine UpdateBossName();

    Ref<engine::Object> m_vSkipButton;
    Ref<JQ_CutsceneCtrl> m_vCutsceneCtrl;
    Ref<engine::Localize> m_vLocalizeKey;
};
