#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/JQ_PauseCtrl.h"

namespace engine {
class Cutscene;
}

class JQ_CutscenePopupCtrl;

// Owns one authored cutscene: makes its object under the chosen parent, holds play as a
// pausing popup while it runs, and runs its callback lists at creation, start and end.
// Units, the in-stage panel, the result window and stage cutscene objects use it.
class JQ_CutsceneCtrl : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_CutsceneCtrl, JQ_PauseCtrl)
public:
    // Where the cutscene object is hung; the control's own object when that is missing.
    enum class PARENT_TYPE : std::int32_t {
        None = 0,
        MainCamera = 1,
        MainChar = 2,
        Unit = 3,
        Root3D = 4,
        Object = 5,
    };

    // Makes the cutscene object; none without a template, in a mode the control does not
    // play in, or when the template lacks the sequencer.
    virtual Ref<engine::Cutscene> Instantiate();
    // The cutscene ended (finished, skipped or stopped).
    virtual void OnFinish();
    virtual void OpenPopup();
    virtual void ClosePopup();
    // Starts the cutscene again from the beginning; a playing one stops without its
    // finish callbacks.
    virtual void Execute();
    // The animation-event entry: plays that template while the drive is on.
    virtual void ExecCutscene(Ref<engine::Object> vCutsceneOBJ);
    virtual void ResetUseAnimEvent(bool bUseAnimEvent);
    // Stops the playing cutscene, if any.
    virtual void ReleaseCutscene();

    bool a_bUseAnimEvent() const { return m_bUseAnimEvent; }
    const Ref<engine::Cutscene>& a_vCutscene() const { return m_vCutscene; }
    const Ref<JQ_CutscenePopupCtrl>& a_vPopupCtrl() const { return m_vPopupCtrl; }
    const Ref<engine::Object>& a_vCutsceneOBJ() const { return m_vCutsceneOBJ; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<engine::Object> ChooseParent() const;

    PARENT_TYPE m_eParentType = PARENT_TYPE::None;
    std::vector<Shared<Callback>> m_vOnExecute;
    std::vector<Shared<Callback>> m_vOnFinish;
    std::vector<Shared<Callback>> m_vOnAwake;
    Ref<engine::Object> m_vCutsceneOBJ;
    Ref<engine::Object> m_vPopupOBJ;
    Ref<engine::Object> m_vParentOBJ;
    int m_iParentUnitID = 0;
    bool m_bUseAnimEvent = false;
    Ref<JQ_CutscenePopupCtrl> m_vPopupCtrl;
    Ref<engine::Cutscene> m_vCutscene;
    bool m_bBeginEXEC = false;
};
