/*
 * Counts down a notice on a label and then leads the player back to the start scene.
 * ResetAutoUpdateMsg picks the wording and length from the exit type and the current screen's
 * mode, OnFrame drives UpdateTimer, and at zero TimeOffSafeUpdate chooses the way out. Outside a
 * stage it goes straight to GotoStartUI; inside one, GotoStartUI is the callback of the result
 * request.
 */
#include "game/ui/JQ_AutoUpdateMsgCtrl.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/device/CommunitySite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_AutoUpdateMsgCtrl, FIELD(m_vMsg), METHOD(UpdateTimer), METHOD(TimeOffSafeUpdate),
                METHOD(GotoStartUI), METHOD(NetworkSessionShutdown), METHOD(CafeWidgetClose))

JQ_AutoUpdateMsgCtrl::JQ_AutoUpdateMsgCtrl()
    : m_strMsgKEYs{{"text_key_auto_update_01", "text_key_auto_update_02"},
                   {"text_key_shutdown_exit_01", "text_key_shutdown_exit_02"}}
{
}

// The type selects the row of the key table and the mode the entry in it. Shutdown on a General
// screen gives row 1, entry 1 and five seconds. Mode None starts nothing, but the new type is
// already stored, so a countdown still running goes on with that type's wording.
void JQ_AutoUpdateMsgCtrl::ResetAutoUpdateMsg(JQ_AutoExitType eTYPE)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent) {
        return;
    }
    m_iType = static_cast<int>(eTYPE);
    switch (vCurrent->a_eAutoUpdate()) {
    case JQ_AutoUpdateMsgType::After_5Sec_ForcedProgress:
    case JQ_AutoUpdateMsgType::General:
        InitMsg(1, static_cast<float>(m_iUntilTheEndOf5Sec));
        break;
    case JQ_AutoUpdateMsgType::After_Completion_Progress:
        InitMsg(0, static_cast<float>(m_iUntilTheEndOfStage));
        break;
    default:
        break;
    }
}

void JQ_AutoUpdateMsgCtrl::InitMsg(int iIndex, float fTime)
{
    // With a time of 0 the text is written once and UpdateTimer stays idle, so the countdown never
    // triggers the exit.
    m_bUseTimer = fTime != 0.0f;
    m_iIndex = iIndex;
    m_fTimer = fTime;
    ShowMessage(fTime);
}

void JQ_AutoUpdateMsgCtrl::ShowMessage(const engine::FormatArg& vTime)
{
    // A type or index outside the table shows nothing.
    if (!m_vMsg || m_iType < 0 || m_iType >= static_cast<int>(m_strMsgKEYs.size())) {
        return;
    }
    const auto& vKEYs = m_strMsgKEYs[static_cast<std::size_t>(m_iType)];
    if (m_iIndex < 0 || m_iIndex >= static_cast<int>(vKEYs.size())) {
        return;
    }
    const auto& strKEY = vKEYs[static_cast<std::size_t>(m_iIndex)];
    m_vMsg->SetText(engine::Format(engine::Localization::Get(strKEY), std::vector<engine::FormatArg>{vTime}));
}

void JQ_AutoUpdateMsgCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    UpdateTimer();
}

void JQ_AutoUpdateMsgCtrl::UpdateTimer()
{
    if (m_fTimer <= 0.0f || !m_bUseTimer) {
        return;
    }
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    const float fDelta = vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
    // Clamping at zero makes the guard above stop the following frames, so the exit runs once per
    // countdown. The text written on that last frame reads 1, not 0.
    m_fTimer = std::max(0.0f, m_fTimer - fDelta);
    // Whole seconds still to go, counted up: 5, 4, 3, 2, 1.
    ShowMessage(engine::TruncToInt(m_fTimer + 1.0f));
    if (m_fTimer <= 0.0f) {
        TimeOffSafeUpdate();
    }
}

void JQ_AutoUpdateMsgCtrl::TimeOffSafeUpdate()
{
    // In a stage the result goes to the server first, and the player leaves once the
    // server has it.
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>().TryLock();
    if (!vPlayUI) {
        GotoStartUI();
        return;
    }
    auto vPanel = vPlayUI->a_vGamePanel().TryLock();
    auto vResMGR = JQ_ResMGR::a_inst().TryLock();
    auto vAccount =
        JQ_GlobalChartMGR::a_inst() ? JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl().TryLock() : nullptr;
    if (!vPanel || !vResMGR || !vAccount) {
        return;
    }
    // The next whole second above the panel's timer: 12.3 is sent as 13, and exactly 12 also as
    // 13.
    const int iSecond = engine::TruncToInt(static_cast<double>(vPanel->a_fTimer()) + 1.0);
    StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
        vResMGR->a_iCurrentStageID(), iSecond, vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
        ENGINE_CALLBACK(Self(), JQ_AutoUpdateMsgCtrl, GotoStartUI)));
}

void JQ_AutoUpdateMsgCtrl::GotoStartUI()
{
    // Sessions, chat log and community widget are dealt with before the scene load is requested.
    NetworkSessionShutdown();
    CafeWidgetClose();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneStart, JQ_Constant::m_strSceneLoad, {}, glm::vec3(0.0f),
                           glm::vec3(0.0f));
    }
}

void JQ_AutoUpdateMsgCtrl::NetworkSessionShutdown()
{
    // The chat log is cleared even when there is no network controller to close.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        if (auto vNetworkCtrl = vResMGR->a_vNetworkCtrl()) {
            vNetworkCtrl->CloseAllSession();
        }
    }
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_vChatLog().clear();
    }
}

void JQ_AutoUpdateMsgCtrl::CafeWidgetClose()
{
    engine::CommunitySite::Instance().StopWidget();
}
