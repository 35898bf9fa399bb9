// Another player's information on the top bar and the real-time duel invitation.

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Localization.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The map of the real-time duel that a timed-out invitation answers for.
constexpr int kRTDuelMapID = 10030100;
// The answer a timed-out invitation gives: refused.
constexpr std::uint8_t kRTDuelRefused = 1;

// Gives null both for a missing button and for a button without a click trigger, so callers need
// to test only the trigger.
Ref<engine::ClickTrigger> CloseTrigger(const Ref<engine::Object>& vClose)
{
    return vClose ? vClose->GetComponent<engine::ClickTrigger>() : nullptr;
}

} // namespace

void JQ_TopMenuCtrl::SetCharacterDetialInfoClose(std::vector<Shared<Callback>> vDelegates)
{
    auto vTrigger = CloseTrigger(GetActiveOBJ(JQ_MenuObjects::UserInformationClose));
    if (!vTrigger) {
        return;
    }
    // Clearing first makes this call a replacement. Without it the callbacks of an earlier call
    // would stay in the list and run again on the same press.
    vTrigger->Clear();
    for (auto& vDelegate : vDelegates) {
        vTrigger->Append(std::move(vDelegate));
    }
}

void JQ_TopMenuCtrl::CloseUserInfo()
{
    auto vClose = GetActiveOBJ(JQ_MenuObjects::UserInformationClose);
    auto vTrigger = CloseTrigger(vClose);
    // Runs the same list that a press on the close button runs, so closing from code and by hand
    // end alike. A button that is itself inactive counts as nothing to close. The trigger can only
    // be set when vClose is, so vClose needs no test of its own.
    if (vTrigger && vClose->IsActiveSelf()) {
        ExecDelegates(vTrigger->OnClickList());
    }
}

void JQ_TopMenuCtrl::SetUserAction(bool bActive)
{
    for (std::size_t i = 0; i < m_vUserAction.size(); ++i) {
        // The real-time duel button follows the invitation setting of the viewed player.
        if (i == static_cast<std::size_t>(JQ_DetailInfoUserActionType::DuelPvp)) {
            continue;
        }
        // A button's position in the list is its action type, so an unbound button has to keep its
        // place as a null entry. Removing it would shift the later ones onto wrong types.
        if (const auto& vButton = m_vUserAction[i]) {
            vButton->SetActive(bActive);
        }
    }
}

// Switches a single button, and only for these two types; others are ignored. DuelPvp is the one
// SetUserAction passes over, while AddFriend is set by both, so for it the later call wins.
void JQ_TopMenuCtrl::UserInfoActionButtonEnable(bool bActive, JQ_DetailInfoUserActionType eType)
{
    if (eType != JQ_DetailInfoUserActionType::AddFriend && eType != JQ_DetailInfoUserActionType::DuelPvp) {
        return;
    }
    const auto iIndex = static_cast<std::size_t>(eType);
    if (iIndex < m_vUserAction.size() && m_vUserAction[iIndex]) {
        m_vUserAction[iIndex]->SetActive(bActive);
    }
}

void JQ_TopMenuCtrl::OnTryDuelRequest_PVE(Ref<JQ_StageCtrl> vStage)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    // Without a current screen this is null as well, so the test of vUserInfo below also covers
    // the later use of vCurrent.
    auto vUserInfo = vCurrent ? vCurrent->a_vUserInformationCTRL() : nullptr;
    if (!vStage || !vUserInfo) {
        return;
    }
    vCurrent->MessageBox(
        JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ask_battle_request"),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(vUserInfo, JQ_UserInformationCtrl, BattleRequest, vStage)}, {nullptr}}, true);
}

void JQ_TopMenuCtrl::OnTryDuelRequest_PVP(Ref<JQ_StageCtrl> vStage)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vUserInfo = vCurrent ? vCurrent->a_vUserInformationCTRL() : nullptr;
    if (!vStage || !vUserInfo) {
        return;
    }
    // The stage is only required to exist here; the invitation itself carries just the ID of the
    // viewed player. One callback list is given for two captions, so only OK has an action.
    vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_realtime_ask"),
                         {"text_key_ui_ok", "text_key_ui_cancel"},
                         {{ENGINE_CALLBACK(SelfAs<JQ_TopMenuCtrl>(), JQ_TopMenuCtrl, SendCS_RTDuel_Invite,
                                           vUserInfo->a_lBackUpID())}},
                         true);
}

void JQ_TopMenuCtrl::SendCS_RTDuel_Invite(std::int64_t lTargetID)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vHost) {
        return;
    }
    // The request goes out before the screen is tested, because only the waiting box depends on a
    // screen.
    vHost->SendCS_RTDUEL_INVITE_REQ(lTargetID);
    if (!vCurrent) {
        return;
    }
    m_vRTDuelMessageBox = vCurrent->MessageBox(JQ_MBType::NoneButton,
                                               engine::Localization::Get("text_key_realtime_duel_waiting"),
                                               {"text_key_ui_ok"}, {}, true);
    // The wait counts here, not on the box's own timer.
    auto vTimer = m_vRTDuelMessageBox ? m_vRTDuelMessageBox->GetComponent<JQ_TimerCtrl>() : nullptr;
    if (!vTimer) {
        return;
    }
    vTimer->SetEnabled(false);
    // CancelRTDuelMessage leaves the counter as it was, so it has to restart here. After a wait
    // cancelled at 12 seconds, the next one would otherwise begin at 12.
    m_fRTDuelWaitingTime = 0.0f;
    // The square screen keeps the target because UpdateRTDuelWaiting reads it back from there on a
    // timeout. On another kind of screen the cast gives null and nothing is stored.
    if (auto vSquare = vCurrent->SelfAs<JQ_SquareUI>()) {
        vSquare->a_lRTDuelTartgetID(lTargetID);
    }
}

void JQ_TopMenuCtrl::InsertRTDuel()
{
    const auto iIndex = static_cast<std::size_t>(JQ_DetailInfoUserActionType::DuelPvp);
    auto vButton = iIndex < m_vUserAction.size() ? m_vUserAction[iIndex] : nullptr;
    if (auto vStage = vButton ? vButton->GetComponent<JQ_StageCtrl>() : nullptr) {
        vStage->LoadScene();
    }
}

void JQ_TopMenuCtrl::CancelRTDuelMessage()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->DestroyUI(m_vRTDuelMessageBox);
    }
    // Dropping the reference is what stops the countdown, so it happens even when no screen is
    // current to destroy the box.
    m_vRTDuelMessageBox = nullptr;
}

bool JQ_TopMenuCtrl::GetRTDuelMessage()
{
    // A box that is held but inactive gives false, although UpdateRTDuelWaiting goes on counting
    // for it.
    return m_vRTDuelMessageBox && m_vRTDuelMessageBox->IsActiveSelf();
}

void JQ_TopMenuCtrl::UpdateRTDuelWaiting()
{
    if (!m_vRTDuelMessageBox) {
        return;
    }
    m_fRTDuelWaitingTime += engine::Time::Delta();
    const float fLimit = JQ_FormulaData::GetRTDuelWaitingTime();
    auto vBox = m_vRTDuelMessageBox->GetComponent<JQ_MessageBoxCtrl>();
    if (!vBox) {
        return;
    }
    // Both times lose their fraction before the subtraction: with a limit of 30 and 12.7 seconds
    // waited, the label gets 30 - 12 = 18. At exactly 30 it gets 0 and the box still stays, since
    // only a time above the limit ends the wait.
    vBox->UpdateRTDuelTimeLabel(engine::TruncToInt(fLimit) - engine::TruncToInt(m_fRTDuelWaitingTime));
    if (m_fRTDuelWaitingTime <= fLimit) {
        return;
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (vCurrent) {
        vCurrent->DestroyUI(m_vRTDuelMessageBox);
    }
    // The state is cleared before the screen is tested, so a timeout is handled once, even with no
    // screen to show the notice.
    m_fRTDuelWaitingTime = 0.0f;
    m_vRTDuelMessageBox = nullptr;
    if (!vCurrent) {
        return;
    }
    vCurrent->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_realtime_duel_fail"),
                         {"text_key_ui_ok"}, {}, false);
    // No answer in time counts as a refusal, sent on the player's behalf.
    if (auto vSquare = vCurrent->SelfAs<JQ_SquareUI>()) {
        vSquare->AcceptRTDuelInvite(kRTDuelRefused, vSquare->a_lRTDuelTartgetID(), kRTDuelMapID);
    }
}
