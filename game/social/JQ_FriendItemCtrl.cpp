// A player row: its layout by row kind, its texts, the friendship-point button and
// the calls its buttons start.

#include "game/social/JQ_FriendItemCtrl.h"

#include <algorithm>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_UIBase.h"

// StartDeleteFriend and StartNegativeFriend are bound in AskConfirm by their names as text, so the
// compiler does not notice a rename there; change the METHOD entry and the text together.
ENGINE_DESCRIBE(JQ_FriendItemCtrl, FIELD(m_vButtonPosition), FIELD(m_vCharacterFaceSprite),
                FIELD(m_vLevelLabel), FIELD(m_vNickNameLabel), FIELD(m_vLogOutTime), FIELD(m_vMenuButton),
                FIELD(m_vSendFriendShipDisableButton), FIELD(m_vSendFriendShipDisableLabel),
                FIELD(m_vSendGoldTargetButton), FIELD(m_vWhisperStartButton),
                METHOD(OnClickSendFriendShipPoint), METHOD(OnClickInfoFriend), METHOD(OnClickDeleteFriend),
                METHOD(OnClickAccept), METHOD(OnClickNegative), METHOD(OnClickCancelReq), METHOD(OnClickAdd),
                METHOD(OnSendGoldTargetSelect), METHOD(OnWhisperStart), METHOD(MissionUpdate),
                METHOD(ResetChallengeUI), METHOD(DoFriendDetailInfo), METHOD(StartDeleteFriend),
                METHOD(StartNegativeFriend), METHOD(OnFriendShipPointAccepted), METHOD(OnFriendShipPointDone))

namespace {

using Button = JQ_FriendButtonType;

// The order of a list is the slot order on the row, while each value is the button's index in
// m_vMenuButton. For MENU_INVITE_FRIEND_LEFT_REQ the cancel button, index 6, lands in slot 1. The
// gold and whisper kinds fall to the default and get an empty list, as their single buttons are
// separate objects that ButtonSetting shows itself.
std::vector<Button> MenuButtons(JQ_FriendMenuType eType)
{
    switch (eType) {
    case JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_ACCEPT:
        return {Button::FRIEND_INFO, Button::FRIEND_ACCEPT, Button::FRIEND_NEGATIVE};
    case JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_REQ:
        return {Button::FRIEND_INFO, Button::FRIEND_CANCEL};
    case JQ_FriendMenuType::MENU_INVITE_FRIEND_RIGHT:
        return {Button::FRIEND_INFO, Button::FRIEND_ADD};
    case JQ_FriendMenuType::MENU_FRIEND:
        return {Button::FRIENDSHIP_POINT, Button::FRIEND_INFO, Button::FRIEND_DELETE};
    default:
        return {};
    }
}

Ref<JQ_FriendScreenCtrl> HubFriendScreen()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    return vHub ? vHub->a_vFriendScreen() : nullptr;
}

} // namespace

// ---- layout and texts ----

void JQ_FriendItemCtrl::ButtonSetting(JQ_FriendMenuType eType)
{
    // A row can be set up again for another kind, so the menu buttons are hidden first and only
    // those of the new kind come back on.
    for (const auto& vButton : m_vMenuButton) {
        SetActive(vButton, false);
    }
    SetActive(m_vSendGoldTargetButton, false);
    m_vButtonIndexList = MenuButtons(eType);
    if (eType == JQ_FriendMenuType::MENU_SENDGOLD) {
        SetActive(m_vSendGoldTargetButton, true);
    } else if (eType == JQ_FriendMenuType::MENU_WHISPER) {
        SetActive(m_vWhisperStartButton, true);
    }
    // k is the slot and iButton the object: a missing button is skipped but still uses up its
    // slot, and a button past the last known position is shown where it already stands.
    for (std::size_t k = 0; k < m_vButtonIndexList.size(); ++k) {
        const auto iButton = static_cast<std::size_t>(m_vButtonIndexList[k]);
        if (iButton >= m_vMenuButton.size() || !m_vMenuButton[iButton]) {
            continue;
        }
        m_vMenuButton[iButton]->SetActive(true);
        if (k < m_vButtonPosition.size()) {
            m_vMenuButton[iButton]->SetLocalPosition(m_vButtonPosition[k]);
        }
    }
    // The greyed button covers the same place as the point button, so this copy has to follow the
    // loop that moves the point button.
    const auto iPoint = static_cast<std::size_t>(Button::FRIENDSHIP_POINT);
    if (m_vSendFriendShipDisableButton && iPoint < m_vMenuButton.size() && m_vMenuButton[iPoint]) {
        m_vSendFriendShipDisableButton->SetLocalPosition(m_vMenuButton[iPoint]->LocalPosition());
    }
    // Kinds with a point button leave the choice between the normal and the greyed one to
    // UpdateInfo, which gets the heart time.
    if (!HasButton(Button::FRIENDSHIP_POINT)) {
        SetActive(m_vSendFriendShipDisableButton, false);
    }
}

bool JQ_FriendItemCtrl::HasButton(JQ_FriendButtonType eType) const
{
    return std::find(m_vButtonIndexList.begin(), m_vButtonIndexList.end(), eType) != m_vButtonIndexList.end();
}

void JQ_FriendItemCtrl::UpdateInfo(std::int64_t lFriendID, std::int64_t lExp, int iLoginDate, int iHeartDate,
                                   JQ_ClassType btClassID, const std::string& strFriendName, int iGameDB)
{
    // Each block stands alone, so a caller can fill a row in parts: the friend list gives name and
    // dates first, and UpdateCharacterInfo passes only experience and class. A 0 is a real value
    // and does overwrite.
    if (lFriendID != -1) {
        m_lFriendID = lFriendID;
    }
    if (lExp != -1) {
        auto vLevel = JQ_LevelData::ExpToLevelData(lExp);
        m_iLevel = vLevel ? vLevel->a_iLevel() : 0;
        ResetFormatKEY(m_vLevelLabel, "text_key_ui_format_level", {m_iLevel});
    }
    if (iLoginDate != -1) {
        m_iLoginDate = iLoginDate;
        // The value is in seconds, and the units switch late: 7199 gives 119 minutes, 7200 gives 2
        // hours, 172799 gives 47 hours and 172800 gives 2 days. The divisions drop the rest.
        if (iLoginDate == 0) {
            ResetFormatKEY(m_vLogOutTime, "text_key_Login_current", {});
        } else if (iLoginDate < 60) {
            ResetFormatKEY(m_vLogOutTime, "text_key_Logout_minute", {0});
        } else if (iLoginDate < 7200) {
            ResetFormatKEY(m_vLogOutTime, "text_key_Logout_minute", {iLoginDate / 60});
        } else if (iLoginDate < 172800) {
            ResetFormatKEY(m_vLogOutTime, "text_key_Logout_hour", {iLoginDate / 3600});
        } else {
            ResetFormatKEY(m_vLogOutTime, "text_key_Logout_day", {iLoginDate / 86400});
        }
    }
    // ButtonSetting must have run before, since HasButton reads the list it fills; without it the
    // heart time is passed over. At 86399 seconds the greyed button shows, at 86400 the point can
    // go again.
    if (iHeartDate != -1 && HasButton(Button::FRIENDSHIP_POINT)) {
        UpdateFriendShipButton(iHeartDate >= m_iHeartCoolSeconds, iHeartDate);
    }
    if (btClassID != JQ_ClassType::none && m_vCharacterFaceSprite) {
        m_vCharacterFaceSprite->SetSpriteName(JQ_UIBase::GetClassSprite(btClassID));
    }
    if (!strFriendName.empty()) {
        m_strFriendName = strFriendName;
        if (m_vNickNameLabel) {
            m_vNickNameLabel->SetText(strFriendName);
        }
    }
    if (iGameDB != -1) {
        m_iGameDB = iGameDB;
    }
}

void JQ_FriendItemCtrl::UpdateInfo(const JQ_FriendRequestResponse& vFriend,
                                   Shared<engine::Callback> vSendGoldTargetSelect)
{
    m_vSendGoldTargetDelegate = std::move(vSendGoldTargetSelect);
    UpdateInfo(vFriend.a_lUserID(), vFriend.a_lExp(), vFriend.a_iLoginDate(), vFriend.a_iHeartDate(),
               vFriend.a_eClassType(), vFriend.a_strUserName(), vFriend.a_iGameDB());
}

void JQ_FriendItemCtrl::OnResetDelegate(Shared<engine::Callback> onFinish)
{
    m_vSendGoldTargetDelegate = std::move(onFinish);
}

void JQ_FriendItemCtrl::ResetITEM()
{
    ButtonSetting(JQ_FriendMenuType::MENU_SENDGOLD);
}

// ---- friendship points ----

void JQ_FriendItemCtrl::UpdateFriendShipButton(bool bActive, int iHeartTime)
{
    const auto iPoint = static_cast<std::size_t>(Button::FRIENDSHIP_POINT);
    const auto& vPointButton = iPoint < m_vMenuButton.size() ? m_vMenuButton[iPoint] : Ref<engine::Object>();
    // Asked before the switch below: the remaining time is written while the point button is still
    // on, and a row that is already greyed keeps its text.
    if (vPointButton && vPointButton->IsActiveSelf()) {
        UpdateFriendShipTime(iHeartTime);
    }
    SetActive(vPointButton, bActive);
    SetActive(m_vSendFriendShipDisableButton, !bActive);
    m_bFriendShipSendFlag = !bActive;
}

void JQ_FriendItemCtrl::UpdateFriendShipTime(int iHeartTime)
{
    // Just after sending, almost a full day is left, which in whole hours reads 23.
    if (iHeartTime == -1) {
        ResetFormatKEY(m_vSendFriendShipDisableLabel, "text_key_ui_format_hour", {23});
        return;
    }
    if (iHeartTime < -1) {
        return;
    }
    // Capping the elapsed time keeps the rest from going below zero. For example 3600 elapsed
    // leaves 82800 and shows 23 hours, 82800 leaves 3600 and shows 60 minutes, and 90000 is cut to
    // 86400 and shows 0 minutes.
    const int iElapsed = std::min(iHeartTime, m_iHeartCoolSeconds);
    const int iLeft = m_iHeartCoolSeconds - iElapsed;
    if (iElapsed > 3600 && iLeft <= 3600) {
        ResetFormatKEY(m_vSendFriendShipDisableLabel, "text_key_ui_format_minute", {iLeft / 60});
    } else {
        ResetFormatKEY(m_vSendFriendShipDisableLabel, "text_key_ui_format_hour", {iLeft / 3600});
    }
}

bool JQ_FriendItemCtrl::GetStateDisableFriendShipButton() const
{
    return m_vSendFriendShipDisableButton && m_vSendFriendShipDisableButton->IsActiveSelf();
}

void JQ_FriendItemCtrl::OnClickSendFriendShipPoint()
{
    StartFriendShipPoint(true);
}

void JQ_FriendItemCtrl::SendAllFriendShipPoint(bool bMissionUpdate, int iCount)
{
    // The mission counts what the server accepted, at most the iCount sent.
    static_cast<void>(iCount);
    // The request goes out first, and the text is written only if the point button is still on
    // afterwards. The row is not greyed by this method itself.
    StartFriendShipPoint(bMissionUpdate);
    const auto iPoint = static_cast<std::size_t>(Button::FRIENDSHIP_POINT);
    if (iPoint < m_vMenuButton.size() && m_vMenuButton[iPoint] && m_vMenuButton[iPoint]->IsActiveSelf()) {
        UpdateFriendShipTime(-1);
    }
}

void JQ_FriendItemCtrl::StartFriendShipPoint(bool bMissionUpdate)
{
    // Set before the request so that IsFriendshipSend is already true while it is under way; the
    // old accepted mark is cleared before a reply can set it again.
    m_bFriendShipSendFlag = true;
    m_bPointAccepted = false;
    auto vAccount = hud::Account();
    if (!vAccount) {
        m_bFriendShipSendFlag = false;
        return;
    }
    auto vSelf = SelfAs<JQ_FriendItemCtrl>();
    // The first argument 0 sends a point, while StartDeleteFriend passes 1 to delete. The first
    // callback records the outcome and the second acts on it, so the outcome has to be reported
    // before the call ends.
    vAccount->StartRoutine(vAccount->DoAPI_FRIEND(
        0, 0, m_lFriendID, 0, std::string(),
        ENGINE_CALLBACK(vSelf, JQ_FriendItemCtrl, OnFriendShipPointAccepted, 0),
        ENGINE_CALLBACK(vSelf, JQ_FriendItemCtrl, OnFriendShipPointDone, bMissionUpdate)));
}

void JQ_FriendItemCtrl::OnFriendShipPointAccepted(int iResult)
{
    m_bPointAccepted = iResult == 0;
    // What the reply does for an accepted point without a callback: the sent rows grey out.
    if (auto vScreen = HubFriendScreen()) {
        vScreen->SelectSendFriendShip();
    }
}

void JQ_FriendItemCtrl::OnFriendShipPointDone(bool bMissionUpdate)
{
    // A refused or failed point leaves the button as it was: the row may send again.
    if (!m_bPointAccepted && !GetStateDisableFriendShipButton()) {
        m_bFriendShipSendFlag = false;
    }
    // Without the mission update the accepted mark stays set, so that TakeAcceptedPoint can still
    // hand this point over to be counted later.
    if (!bMissionUpdate) {
        return;
    }
    // Send-all counts on its last row every point accepted meanwhile.
    auto vScreen = HubFriendScreen();
    // Without the hub's screen only this row can be counted, as 1 or 0.
    const int iAccepted = vScreen ? vScreen->TakeAcceptedFriendShipPoints() : (m_bPointAccepted ? 1 : 0);
    m_bPointAccepted = false;
    if (iAccepted > 0) {
        MissionUpdate(iAccepted);
    }
}

bool JQ_FriendItemCtrl::TakeAcceptedPoint()
{
    // Reading and clearing in one step means a point is handed out once: a second call gives false
    // until another point is accepted.
    const bool bAccepted = m_bPointAccepted;
    m_bPointAccepted = false;
    return bAccepted;
}

void JQ_FriendItemCtrl::MissionUpdate(int iCount)
{
    auto vMission = JQ_MissionMGR::a_inst();
    auto vAccount = hud::Account();
    if (!vMission || !vAccount) {
        return;
    }
    vMission->AddMissionValue(JQ_MissionConditionType::friendshippoint_gift, iCount);
    vMission->ProgressMission();
    vAccount->StartRoutine(vAccount->DoAPI_MISSIONS_UPDATE(
        ENGINE_CALLBACK(SelfAs<JQ_FriendItemCtrl>(), JQ_FriendItemCtrl, ResetChallengeUI)));
}

void JQ_FriendItemCtrl::ResetChallengeUI()
{
    if (auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        vHub->ResetChallengeUI();
    }
}

// ---- the other buttons ----

void JQ_FriendItemCtrl::OnClickInfoFriend()
{
    auto vAccount = hud::Account();
    if (!vAccount) {
        return;
    }
    vAccount->StartRoutine(vAccount->DoAPI_FRIENDDETAILINFO(
        m_lFriendID, m_iGameDB,
        ENGINE_CALLBACK(SelfAs<JQ_FriendItemCtrl>(), JQ_FriendItemCtrl, DoFriendDetailInfo)));
}

void JQ_FriendItemCtrl::DoFriendDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                                           std::vector<Shared<JQ_CharSkillBase>> vSkill,
                                           std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                           std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                                           JQ_ClassType eClass, std::string strGuildName, int iGuildSymbol,
                                           JQ_GearSetType eGearSet)
{
    // The reply comes later than the click, so the hub is looked up afresh and the reply is
    // dropped if another UI is current by then.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    auto vScreen = vHub->a_vFriendScreen();
    vHub->ShowUserInfo(std::move(vGEARs), std::move(vSkill), std::move(vCOSTUMEs), std::move(vANCIENTs), lExp,
                       m_strFriendName, std::move(strGuildName), iGuildSymbol, eGearSet, eClass,
                       JQ_MenuStyle::FriendInfoClose, false, vScreen ? vScreen->GetObject() : nullptr);
}

void JQ_FriendItemCtrl::AskConfirm(const char* strKEY, const char* strMethod)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Labels and callbacks go by position: ok runs strMethod, cancel has an empty callback and so
    // changes nothing.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {{engine::Callback::Make(SelfAs<JQ_FriendItemCtrl>(), strMethod)}, {}}, false);
}

void JQ_FriendItemCtrl::OnClickDeleteFriend()
{
    AskConfirm("text_key_delete_ask_ok", "StartDeleteFriend");
}

void JQ_FriendItemCtrl::OnClickNegative()
{
    AskConfirm("text_key_negative_ask_ok", "StartNegativeFriend");
}

void JQ_FriendItemCtrl::OnClickCancelReq()
{
    // Withdrawing one's own request uses the same call as refusing someone else's; only the
    // question differs.
    AskConfirm("text_key_ui_req_cancel_mssage", "StartNegativeFriend");
}

Shared<engine::Callback> JQ_FriendItemCtrl::FriendItemCallback(JQ_FriendViewType eView,
                                                               JQ_FriendItemEventAction eAction)
{
    auto vScreen = HubFriendScreen();
    if (!vScreen) {
        return nullptr;
    }
    // The row itself and what happened to it are bound now, so the screen knows which row to
    // change when the server answers.
    return ENGINE_CALLBACK(vScreen, JQ_FriendScreenCtrl, UpdateFriendItem, eView, eAction,
                           SelfAs<JQ_FriendItemCtrl>(), false);
}

void JQ_FriendItemCtrl::StartDeleteFriend()
{
    auto vAccount = hud::Account();
    auto vCallback = FriendItemCallback(JQ_FriendViewType::friendlist, JQ_FriendItemEventAction::Refuse);
    if (!vAccount || !vCallback) {
        return;
    }
    vAccount->StartRoutine(vAccount->DoAPI_FRIEND(1, 0, m_lFriendID, 0, std::string(), vCallback, nullptr));
}

void JQ_FriendItemCtrl::StartInvite(std::uint8_t btAction, JQ_FriendItemEventAction eAction)
{
    auto vAccount = hud::Account();
    if (!vAccount) {
        return;
    }
    // btAction is 0 to ask, 1 to accept and 2 to refuse or withdraw, the same numbers as
    // JQ_FriendItemEventAction; the server call gets one and the screen callback the other.
    // Without the hub's screen the call still goes out with a null callback, whereas
    // StartDeleteFriend sends nothing then.
    vAccount->StartRoutine(vAccount->DoAPI_FRIENDINVITE_GAME(
        btAction, m_lFriendID, FriendItemCallback(JQ_FriendViewType::management, eAction)));
}

void JQ_FriendItemCtrl::OnClickAccept()
{
    StartInvite(1, JQ_FriendItemEventAction::Accept);
}

void JQ_FriendItemCtrl::StartNegativeFriend()
{
    StartInvite(2, JQ_FriendItemEventAction::Refuse);
}

void JQ_FriendItemCtrl::OnClickAdd()
{
    StartInvite(0, JQ_FriendItemEventAction::Req);
}

void JQ_FriendItemCtrl::OnSendGoldTargetSelect()
{
    if (m_vSendGoldTargetDelegate) {
        m_vSendGoldTargetDelegate->Invoke();
    }
}

void JQ_FriendItemCtrl::OnWhisperStart()
{
    // The whisper and gold buttons share one callback; what a press does depends on who gave the
    // callback to the row.
    if (m_vSendGoldTargetDelegate) {
        m_vSendGoldTargetDelegate->Invoke();
    }
}
