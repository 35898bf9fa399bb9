/*
 * Ties a popup to the cutscene control that opened it. ResetCutsceneCtrl stores the control, reads
 * the current stage's record to decide on the skip button and starts the routine that feeds the
 * name label. Stop goes back through the stored control, so it does nothing until one has been
 * set.
 */
#include "game/stage/JQ_CutscenePopupCtrl.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_PlayUI.h"

ENGINE_DESCRIBE(JQ_CutscenePopupCtrl, FIELD(m_vSkipButton), FIELD(m_vCutsceneCtrl), FIELD(m_vLocalizeKey),
                METHOD(ResetCutsceneCtrl), METHOD(Stop))

void JQ_CutscenePopupCtrl::ResetCutsceneCtrl(Ref<JQ_CutsceneCtrl> vCtrl)
{
    m_vCutsceneCtrl = vCtrl;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vStageDB = vCharDB && vResMGR ? vCharDB->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    // A null at any link of the chain above ends here: the skip button is hidden and the label
    // routine is not started.
    if (!vStageDB) {
        if (m_vSkipButton) {
            m_vSkipButton->SetActive(false);
        }
        return;
    }
    if (m_vLocalizeKey) {
        StartRoutine(UpdateBossName());
    }
    if (m_vSkipButton) {
        // The skip is offered only to a player who has cleared the stage before.
        const auto& iSucceeded = vStageDB->a_iSucceeded();
        // One entry above zero is enough: {0, 2, 0} shows the button, while {0, 0, 0} or an empty
        // list hides it.
        m_vSkipButton->SetActive(
            std::any_of(iSucceeded.begin(), iSucceeded.end(), [](int i) { return i > 0; }));
    }
}

engine::Routine JQ_CutscenePopupCtrl::UpdateBossName()
{
    // The loop has no exit of its own and reads the key anew each frame, so a panel that appears
    // late or a changed key still reaches the label.
    while (true) {
        auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
        if (vPlay && vPlay->a_vGamePanel() && m_vLocalizeKey) {
            ResetLocalizeKEY(m_vLocalizeKey, vPlay->a_vGamePanel()->a_strBossNameKey());
        }
        co_await engine::NextFrame{};
    }
}

void JQ_CutscenePopupCtrl::Stop()
{
    if (m_vCutsceneCtrl) {
        m_vCutsceneCtrl->ReleaseCutscene();
    }
}
