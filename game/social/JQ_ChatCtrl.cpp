/*
 * Shows the chat log as rows and lets the player choose which group to read and which to write to.
 * Both choices are kept in JQ_ChattingMGR, from which OnCreate restores them; ViewTypeChanged and
 * InputTypeChanged store them before refreshing the buttons that read them back.
 * UpdateChattingList rebuilds the rows from the log, while Receive_Output_CHAT adds one row for
 * the newest line; both end by lifting the table so that the last row shows. GROUP_TYPE::COUNT
 * means all lines as a view and a server message as an input.
 */
#include "game/social/JQ_ChatCtrl.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WrapList.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChatItemCtrl.h"
#include "game/social/JQ_ChattingChannelSelectorCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ChatCtrl, FIELD(m_vChatInput), FIELD(m_vTable), FIELD(m_vScroll), FIELD(m_vPanel),
                FIELD(m_vWhisperRoomPanel), FIELD(m_vWhisperRoomGrid), FIELD(m_vWhisperInvitePanel),
                FIELD(m_vWhisperInviteGrid), FIELD(m_vSendServerMessage), FIELD(m_vSendServerButton),
                FIELD(m_vSendNormalMessage), FIELD(m_vSendNormalButton), FIELD(m_vSendWhisperMessage),
                FIELD(m_vSendWhisperButton), FIELD(m_vChangeChannelButton), FIELD(m_vChannelInputPopupScreen),
                FIELD(m_vChannelOkButton), FIELD(m_vChannelSelectCenter), FIELD(m_vWrapContent),
                FIELD(m_vFilterButton), FIELD(m_vFilterDisableButton), FIELD(m_vSelectBigButton),
                FIELD(m_vDisableBigButton), FIELD(m_vInputTabButton), FIELD(m_vCurrentFilterButton),
                FIELD(m_vCurrentFilterLabel), FIELD(m_vChannelChatlabels), FIELD(m_vLocalChatLabels),
                FIELD(m_vServerMessageCostLabel), FIELD(m_vPopupWhisperRoom), FIELD(m_vPopupWhisperInvite),
                FIELD(m_vWhisperTargetSet), FIELD(m_vWhisperTargetLabel), FIELD(m_vWhisperTargetClose),
                FIELD(m_vWhisperPrevList), FIELD(m_vWhisperInviteTargetInput), FIELD(m_vWhisperEffect),
                FIELD(m_vExitObject), FIELD(m_vWhisperRoomEmptyNote), FIELD(m_vWhisperInviteEmptyNote),
                METHOD(SelectSendNormalMessage), METHOD(SelectSendServerMessage), METHOD(SendServerMessage),
                METHOD(Select_Cancel), METHOD(OnClickAreaButton), METHOD(OnClickChannelButton),
                METHOD(OnClickGuildButton), METHOD(OnClickAllButton), METHOD(OnClickAreaInputTabButton),
                METHOD(OnClickChannelInputTabButton), METHOD(OnClickGuildInputTabButton),
                METHOD(OnClickAllInputTabButton), METHOD(OnClickFilterButton), METHOD(ResetSelectChannel),
                METHOD(SelectChannelInputButton), METHOD(CloseChatting), METHOD(OnClickReinforceInfo),
                METHOD(ResetExitButton), METHOD(OnWhisperMode), METHOD(OnWhisperListLoaded),
                METHOD(OnResetWhisperRoomList), METHOD(OnSendWhisper), METHOD(OnLeaveRoom),
                METHOD(OnDeleteRoomConfirmed), METHOD(OnFindTarget), METHOD(OnFindFriend),
                METHOD(OnFindFriendResult), METHOD(OnWhisperStartResponse), METHOD(SubmitChatInput))

namespace {

// The area number shown is the game room's group within its server.
constexpr int kAreaGroupModulo = 100000;
constexpr const char* kReinforceInfoUI = "Prefabs/UI/Common/popup_reinforce_info";
// Three wheels of ten digits can express the channels up to 999; 0 can be set too but is refused
// on confirmation.
constexpr std::size_t kWheelCount = 3;
constexpr int kWheelDigits = 10;

Shared<JQ_Session> Host(GROUP_TYPE eType)
{
    // Null when the resource manager, the network control or the group's session is missing.
    // Callers then skip their work or show a general label.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNet = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNet ? vNet->GetHost(eType) : nullptr;
}

bool IsShown(const Ref<engine::Object>& vObject)
{
    // Asks for the object's own switch, so a cover that is switched on counts as shown even inside
    // a hidden parent.
    return vObject && vObject->IsActiveSelf();
}

template <class T> bool IsShown(const Ref<T>& vWidget)
{
    return vWidget && vWidget->GetObject()->IsActiveSelf();
}

// The label shows what the window writes; its own key must not write over it again
// when it is shown.
void ShowText(const Ref<engine::Label>& vLabel, std::string strText)
{
    if (!vLabel) {
        return;
    }
    if (auto vLocalize = vLabel->GetObject()->GetComponent<engine::Localize>()) {
        vLocalize->SetEnabled(false);
    }
    vLabel->SetText(std::move(strText));
}

void ShowFormat(const Ref<engine::Label>& vLabel, const std::string& strKEY, const engine::FormatArg& vArg)
{
    ShowText(vLabel, engine::Format(engine::Localization::Get(strKEY), vArg));
}

// The format a row of that line fills with the line's text; empty for a player's line
// of no known group, whose label keeps the template's text.
std::string RowKeyOf(const JQ_ChatInfo& vChat)
{
    switch (vChat.a_eShowType()) {
    case SHOW_TYPE::None:
        switch (static_cast<int>(vChat.a_eType())) {
        case 0:
            return "text_key_chat_filter_area_msg";
        case 1:
            return "text_key_chat_filter_channel_msg";
        case 2:
            return "text_key_chat_filter_guild_msg";
        case 3:
            return "text_key_chat_filter_world_msg";
        case 4:
            return "text_key_chat_filter_whisper_msg";
        default:
            return {};
        }
    // These two share the notice format; the show types that remain share the show-off format.
    case SHOW_TYPE::Announce:
    case SHOW_TYPE::Friend:
        return "text_key_chat_filter_show_off_notice_msg";
    default:
        return "text_key_chat_filter_show_off_msg";
    }
}

// A system or show-off line shows no nicknames; guild attacks and calls for help keep
// their time, as they ask for an answer.
void DressRow(const Ref<JQ_ChatItemCtrl>& vRow, const JQ_ChatInfo& vChat)
{
    if (vChat.a_eShowType() == SHOW_TYPE::None) {
        return;
    }
    vRow->ActiveContentLabel(false);
    if (vChat.a_eShowKind() == SHOW_KIND::Guild_Attack || vChat.a_eShowKind() == SHOW_KIND::Guild_Help) {
        // Comes after the labels are switched off, so that the time is on in the end.
        vRow->TimeEnable(true);
    }
}

bool PassesView(GROUP_TYPE eView, GROUP_TYPE eLine)
{
    // COUNT matches on either side: as a view it takes all lines, as a line's group it passes in
    // each view. With the guild view, a guild line and a COUNT line pass and a channel line does
    // not.
    return eView == GROUP_TYPE::COUNT || eLine == GROUP_TYPE::COUNT || eLine == eView;
}

void OneButtonBox(const std::string& strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The single empty callback belongs to the single button: the box only informs.
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                        true);
    }
}

} // namespace

void JQ_ChatCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI) {
        // The screen reaches the window through this entry; OnDestroy takes it back.
        vUI->a_vChattingCTRL(SelfAs<JQ_ChatCtrl>());
    }
    m_iServerMessageCost = JQ_FormulaData::GetServerMessageCost();
    ResetWhisperEffect();
    SetActive(m_vChangeChannelButton, false);

    // The layout's positions and clip offset are noted before any row exists. ResetChatTable
    // restores them for each rebuild; read later, the table's position could already contain a
    // lift.
    if (m_vTable) {
        const glm::vec3 vPos = m_vTable->GetObject()->LocalPosition();
        m_vTableHeight = glm::vec3(vPos.x, vPos.y, 0.0f);
    }
    if (m_vScroll) {
        m_vScrollPos = m_vScroll->GetObject()->LocalPosition();
    }
    if (m_vPanel) {
        m_vScrollHeight = m_vPanel->ClipOffset();
    }
    if (m_vWhisperRoomPanel) {
        m_vWhisperScrollPos = m_vWhisperRoomPanel->GetObject()->LocalPosition();
        m_vWhisperScrollOffset = m_vWhisperRoomPanel->ClipOffset();
    }
    if (m_vWhisperInvitePanel) {
        m_vWhisperInviteScrollPos = m_vWhisperInvitePanel->GetObject()->LocalPosition();
        m_vWhisperInviteScrollOffset = m_vWhisperInvitePanel->ClipOffset();
    }
    ShowFormat(m_vServerMessageCostLabel, "text_key_ui_format_magnification_val", m_iServerMessageCost);

    // The window starts outside whisper mode; the end of this method enters it again if the stored
    // view was the whispers.
    DisableWhisperMode();
    if (auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL)) {
        // This writes the channel into the input label as well; InputTypeChanged below may replace
        // it with another group.
        ResetChannelLabel(vHost->a_iGroupID());
    }
    SendButtonSetting();

    auto vChatMGR = JQ_ChattingMGR::a_inst();
    // In the button lists slot 0 is the area and slot 2 the guild. The covers are set before the
    // stored view is restored, because the fallback below reads them to learn whether the area is
    // closed.
    if (!JQ_UIBase::a_bCanUseNET()) {
        if (vChatMGR) {
            vChatMGR->ClearLocalChat();
        }
        SetActive(At(m_vDisableBigButton, 0), true);
        SetActive(At(m_vFilterDisableButton, 0), true);
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !vAccount->a_vGuild()) {
        SetActive(At(m_vDisableBigButton, 2), true);
        SetActive(At(m_vFilterDisableButton, 2), true);
    }
    if (!vChatMGR) {
        return;
    }

    // Both values are copied first, since ViewTypeChanged and InputTypeChanged write to the
    // manager while the whisper test at the end still needs the stored view.
    const GROUP_TYPE eView = vChatMGR->a_eCurrentChatViewType();
    const GROUP_TYPE eInput = vChatMGR->a_eCurrentChatInputType();
    const bool bAreaClosed = IsShown(At(m_vDisableBigButton, 0)) && IsShown(At(m_vFilterDisableButton, 0));
    if (eView == GROUP_TYPE::GAME_ROOM && bAreaClosed) {
        // No area without the network: the window falls back to all lines.
        ViewTypeChanged(GROUP_TYPE::COUNT);
        InputTypeChanged(GROUP_TYPE::CHAT_CHANNEL);
    } else if (eView != JQ_ChattingMGR::m_eWhisperGroup) {
        // Storing the same values again is not idle: the two calls also refresh the buttons, the
        // list and the input label.
        ViewTypeChanged(eView);
        InputTypeChanged(eInput);
    }
    BigButtonSetting();
    ResetLocalChatBtnLabel();
    if (eView == JQ_ChattingMGR::m_eWhisperGroup) {
        OnWhisperMode();
    }
}

void JQ_ChatCtrl::OnDestroy()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The entry is cleared only if it still names this window. A newer window may have registered
    // before this one is destroyed, and its entry must survive.
    if (vUI && vUI->a_vChattingCTRL() == SelfAs<JQ_ChatCtrl>()) {
        vUI->a_vChattingCTRL(nullptr);
    }
    JQ_SimpleComp::OnDestroy();
}

void JQ_ChatCtrl::ViewTypeChanged(GROUP_TYPE eType)
{
    // Stored first, because BigButtonSetting reads the view back from the manager and rebuilds the
    // list by it.
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_eCurrentChatViewType(eType);
    }
    BigButtonSetting();
    DisableWhisperMode();
}

void JQ_ChatCtrl::InputTypeChanged(GROUP_TYPE eType)
{
    // Stored first, because the send buttons and the input label are both derived from the
    // manager's value.
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_eCurrentChatInputType(eType);
    }
    SendButtonSetting();
    SetCurrentInputLabel();
    DisableWhisperMode();
}

void JQ_ChatCtrl::OnOperateTabButton(GROUP_TYPE eType)
{
    ViewTypeChanged(eType);
    // A tab also directs the input to its group, so the player writes where he reads. COUNT is
    // left out, as it would turn the input into a server message.
    if (eType != GROUP_TYPE::COUNT) {
        InputTypeChanged(eType);
    }
    UpdateChattingList();
}

void JQ_ChatCtrl::OnOperateInputButton(GROUP_TYPE eType)
{
    InputTypeChanged(eType);
    // Closing the choices rewrites the input label from the manager, so the new input type has to
    // be stored before this.
    FilterButtonVisible(false);
    // A server message goes everywhere; the view stays as it is.
    if (eType != GROUP_TYPE::COUNT) {
        ViewTypeChanged(eType);
    }
    UpdateChattingList();
}

void JQ_ChatCtrl::OnClickAreaButton()
{
    OnOperateTabButton(GROUP_TYPE::GAME_ROOM);
}

void JQ_ChatCtrl::OnClickChannelButton()
{
    OnOperateTabButton(GROUP_TYPE::CHAT_CHANNEL);
}

void JQ_ChatCtrl::OnClickGuildButton()
{
    OnOperateTabButton(GROUP_TYPE::CHAT_GUILD);
}

void JQ_ChatCtrl::OnClickAllButton()
{
    // Changes the view alone: the player can read all lines and still write to, say, the guild.
    ViewTypeChanged(GROUP_TYPE::COUNT);
    UpdateChattingList();
}

void JQ_ChatCtrl::OnClickAreaInputTabButton()
{
    OnOperateInputButton(GROUP_TYPE::GAME_ROOM);
}

void JQ_ChatCtrl::OnClickChannelInputTabButton()
{
    OnOperateInputButton(GROUP_TYPE::CHAT_CHANNEL);
}

void JQ_ChatCtrl::OnClickGuildInputTabButton()
{
    OnOperateInputButton(GROUP_TYPE::CHAT_GUILD);
}

void JQ_ChatCtrl::OnClickAllInputTabButton()
{
    OnOperateInputButton(GROUP_TYPE::COUNT);
}

void JQ_ChatCtrl::OnClickFilterButton()
{
    FilterButtonVisible(true);
}

void JQ_ChatCtrl::BigButtonSetting()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    // Slot i lights for the view numbered i. Without a manager slot 3 lights, and a view numbered
    // above 3 lights none.
    const int iView = vChatMGR ? static_cast<int>(vChatMGR->a_eCurrentChatViewType()) : 3;
    for (std::size_t i = 0; i < 4; ++i) {
        SetActive(At(m_vSelectBigButton, i), static_cast<int>(i) == iView);
    }
    SetActive(m_vChangeChannelButton, iView == static_cast<int>(GROUP_TYPE::CHAT_CHANNEL));
    UpdateChattingList();
}

void JQ_ChatCtrl::SendButtonSetting()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    // Without a manager the normal button shows, not the server one.
    const bool bServer = vChatMGR && vChatMGR->a_eCurrentChatInputType() == GROUP_TYPE::COUNT;
    SetActive(m_vSendServerButton, bServer);
    SetActive(m_vSendNormalButton, !bServer);
}

void JQ_ChatCtrl::SetCurrentInputLabel()
{
    if (!m_vCurrentFilterLabel) {
        return;
    }
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    const GROUP_TYPE eInput = vChatMGR ? vChatMGR->a_eCurrentChatInputType() : GROUP_TYPE::COUNT;
    // COUNT is not looked up as a session. A group whose session is missing ends in the last
    // branch with it and shows the general label.
    auto vHost = eInput == GROUP_TYPE::COUNT ? nullptr : Host(eInput);
    if (vHost && eInput == GROUP_TYPE::CHAT_GUILD) {
        ShowText(m_vCurrentFilterLabel, engine::Localization::Get("text_key_chat_guild"));
    } else if (vHost && eInput == GROUP_TYPE::CHAT_CHANNEL) {
        ResetChannelLabel(vHost->a_iGroupID());
    } else if (vHost && eInput == GROUP_TYPE::GAME_ROOM) {
        // The remainder leaves the area number: group 300012 shows as 12.
        ShowFormat(m_vCurrentFilterLabel, "text_key_chat_local_format",
                   vHost->a_iGroupID() % kAreaGroupModulo);
    } else {
        ShowText(m_vCurrentFilterLabel, engine::Localization::Get("text_key_ui_inven_tab_all"));
    }
}

void JQ_ChatCtrl::FilterButtonVisible(bool bActive)
{
    SetActive(m_vCurrentFilterButton, !bActive);
    if (!bActive) {
        SetCurrentInputLabel();
    }
    for (std::size_t i = 0; i < 4; ++i) {
        SetActive(At(m_vFilterButton, i), bActive);
    }
    // The covers of the guild and area choices follow the choices themselves, but are touched only
    // while the guild or the network is lacking.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !vAccount->a_vGuild()) {
        SetActive(At(m_vFilterDisableButton, 2), bActive);
    }
    if (!JQ_UIBase::a_bCanUseNET()) {
        SetActive(At(m_vFilterDisableButton, 0), bActive);
    }
    MoveFilterButton();
}

void JQ_ChatCtrl::MoveFilterButton()
{
    // Each call reverses the direction and takes no account of the caller's bActive.
    // FilterButtonVisible must therefore be called with true and false in turn for the motion to
    // match the buttons.
    m_bScrollFlag = !m_bScrollFlag;
    for (const auto& vButton : m_vInputTabButton) {
        if (!vButton) {
            continue;
        }
        for (auto& vTween : vButton->GetComponents<engine::Tween>()) {
            vTween->Play(m_bScrollFlag);
        }
    }
}

void JQ_ChatCtrl::ResetLocalChatBtnLabel()
{
    // Without a session the labels keep their last text.
    if (auto vHost = Host(GROUP_TYPE::GAME_ROOM)) {
        for (const auto& vLabel : m_vLocalChatLabels) {
            ShowFormat(vLabel, "text_key_chat_local_format", vHost->a_iGroupID() % kAreaGroupModulo);
        }
    }
}

void JQ_ChatCtrl::ResetChannelChatBtnLabel()
{
    if (auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL)) {
        for (const auto& vLabel : m_vChannelChatlabels) {
            ShowFormat(vLabel, "text_key_chat_channel_format", vHost->a_iGroupID());
        }
    }
}

void JQ_ChatCtrl::ResetChannelLabel(int iGroupID)
{
    // Takes the number from the caller instead of the session, and also writes the input label,
    // which ResetChannelChatBtnLabel leaves alone.
    for (const auto& vLabel : m_vChannelChatlabels) {
        ShowFormat(vLabel, "text_key_chat_channel_format", iGroupID);
    }
    ShowFormat(m_vCurrentFilterLabel, "text_key_chat_channel_format", iGroupID);
}

void JQ_ChatCtrl::ChangeChannelDeleteItem()
{
    // The rows of all groups go, not just the channel's; the next UpdateChattingList builds the
    // remaining lines again from the log.
    DeleteChatItem();
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vChatMGR) {
        return;
    }
    // The old channel's lines mean nothing in the new one.
    auto& vLog = vChatMGR->a_vChatLog();
    // Runs backwards so that an erase moves only entries already visited. Counting from the size
    // down to 1 keeps the unsigned index from passing below zero.
    for (auto i = vLog.size(); i > 0; --i) {
        if (vLog[i - 1]->a_eType() == GROUP_TYPE::CHAT_CHANNEL) {
            vLog.erase(vLog.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
}

void JQ_ChatCtrl::ChangeChannelNotice(int iChatChannel)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vChatMGR) {
        return;
    }
    // The notice is made here as a line of the channel group, so it obeys the view filter and is
    // dropped with the other channel lines at the next change. Without an account it has neither
    // writer nor time.
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(GROUP_TYPE::CHAT_CHANNEL);
    vChat->a_eShowType(SHOW_TYPE::Info);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vChat->a_strWritter(vAccount->a_strNickName());
        vChat->a_vWriteTime(vAccount->GetServerDateNow());
    }
    vChat->a_strMSG(engine::Format(engine::Localization::Get("text_key_chat_notice_channel"), iChatChannel));
    // The log comes first, because the list is rebuilt from it.
    vChatMGR->AddChatLog(vChat);
    UpdateChattingList();
}

void JQ_ChatCtrl::DeleteChatItem()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    for (const auto& vRow : m_lChatItem) {
        if (!vRow) {
            continue;
        }
        // Rows are created through the screen and are given back to it; the engine destroys them
        // directly only when no screen is current.
        if (vUI) {
            vUI->DestroyUI(vRow);
        } else {
            engine::Object::Destroy(vRow);
        }
    }
    m_lChatItem.clear();
    // The counter goes up by one for each row added, so it must fall to zero with the list.
    m_iDifferenceCount = 0;
}

void JQ_ChatCtrl::ResetChatTable()
{
    DeleteChatItem();
    // Scrolling stays off while the positions are restored; ChatItemMaxCountGridSetting decides
    // whether it comes on again.
    if (m_vScroll) {
        m_vScroll->SetEnabled(false);
    }
    // The sum starts anew, as UpdateChattingList adds the height of each row it creates.
    m_fEnableScrollHeight = 0.0f;
    if (m_vTable) {
        m_vTable->GetObject()->SetLocalPosition(m_vTableHeight);
    }
    if (m_vScroll) {
        m_vScroll->GetObject()->SetLocalPosition(m_vScrollPos);
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset(m_vScrollHeight);
    }
}

Ref<JQ_ChatItemCtrl> JQ_ChatCtrl::AddChatRow()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vTable) {
        return nullptr;
    }
    auto vRowOBJ = vUI->AddDynamicUI(JQ_Constant::m_strChatItem, m_vTable->GetObject(), {});
    if (!vRowOBJ) {
        return nullptr;
    }
    // An object without the row component is destroyed at once, so m_lChatItem receives only
    // complete rows and a null result leaves nothing behind.
    auto vRow = vRowOBJ->GetComponent<JQ_ChatItemCtrl>();
    if (!vRow) {
        vUI->DestroyUI(vRowOBJ);
        return nullptr;
    }
    m_lChatItem.push_back(vRowOBJ);
    return vRow;
}

float JQ_ChatCtrl::RowHeight(const Ref<JQ_ChatItemCtrl>& vRow) const
{
    const float fPadding = m_vTable ? m_vTable->Padding().y : 0.0f;
    // Five paddings are added to the row's own height: a height of 40 with a padding of 2 gives
    // 50.
    return vRow->CalcHeight() + 5.0f * fPadding;
}

void JQ_ChatCtrl::UpdateChattingList()
{
    ResetChatTable();
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vChatMGR) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::string strMyName = vAccount ? vAccount->a_strNickName() : std::string();
    const engine::DateTime dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime();
    const GROUP_TYPE eView = vChatMGR->a_eCurrentChatViewType();
    // A snapshot: the rows' creation may add lines of its own.
    const auto vLog = vChatMGR->a_vChatLog();
    for (const auto& vChat : vLog) {
        // Null entries and lines outside the view get no row; a row that cannot be created is
        // skipped and the loop goes on.
        if (!vChat || !PassesView(eView, vChat->a_eType())) {
            continue;
        }
        auto vRow = AddChatRow();
        if (!vRow) {
            continue;
        }
        DressRow(vRow, *vChat);
        vRow->SetLog(RowKeyOf(*vChat), vChat->a_strMSG());
        // Measured once the row has its text, then used for both the sum and the collider.
        const float fHeight = RowHeight(vRow);
        m_fEnableScrollHeight += fHeight;
        // Whole days are dropped: the row shows hours and minutes as minutes.
        const engine::TimeSpan vAge = dtNow - vChat->a_vWriteTime();
        // An age of 1 day, 2 hours and 5 minutes is passed on as 125.
        vRow->SetTimeLabel("text_key_chat_datetime", vAge.Hours() * 60 + vAge.Minutes());
        // Own lines are told from others by comparing nicknames.
        if (vChat->a_strWritter() == strMyName) {
            vRow->SetMyChatPosition(vChat->a_strWritter());
        } else {
            vRow->SetTargetChatPosition(vChat->a_strWritter());
        }
        vRow->SetColliderSize(fHeight);
        ++m_iDifferenceCount;
    }
    ChatItemMaxCountGridSetting();
}

void JQ_ChatCtrl::ChatItemMaxCountGridSetting()
{
    // A first estimate from the summed heights; the corners measured further down can still switch
    // scrolling on.
    const float fViewHeight = m_vPanel ? m_vPanel->ViewHeight() : 0.0f;
    const bool bTall = m_fEnableScrollHeight >= fViewHeight;
    if (m_vScroll && m_vPanel) {
        m_vScroll->SetEnabled(bTall);
    }
    if (!m_vTable) {
        return;
    }
    // Rows run down from the top of the list; once they overflow it, the table is
    // lifted by the overflow so that the newest line stands at the bottom. The overflow
    // is measured on the rows as laid out: the table pads them beyond their heights.
    m_vTable->GetObject()->SetLocalPosition(m_vTableHeight);
    // Laid out at the base position: a lift left from the last call would count as part of the
    // rows' place and make the new one too small.
    m_vTable->Reposition();
    if (!m_vPanel) {
        return;
    }
    const auto vPanelOBJ = m_vPanel->GetObject();
    const glm::vec4 vClip = m_vPanel->FinalClipRegion();
    // The region holds its centre in y and its height in w: a centre of -100 and a height of 400
    // put the bottom at -300.
    const float fClipBottom = vClip.y - vClip.w * 0.5f;
    // Starting at the bottom edge makes the lift 0 when no row reaches below it.
    float fLowest = fClipBottom;
    for (const auto& vRow : m_lChatItem) {
        if (!vRow) {
            continue;
        }
        for (const auto& vWidget : vRow->GetComponentsInChildren<engine::Widget>()) {
            // The corners are brought into the panel's space, the one the clip region is measured
            // in, so the two can be compared.
            for (const glm::vec3 vCorner : vWidget->WorldCorners()) {
                fLowest = std::min(fLowest, vPanelOBJ->InverseTransformPoint(vCorner).y);
            }
        }
    }
    // With the bottom at -300 and the lowest corner at -360 the table rises by 60.
    const float fLift = fClipBottom - fLowest;
    if (fLift <= 0.0f) {
        return;
    }
    m_vTable->GetObject()->SetLocalPosition(m_vTableHeight + glm::vec3(0.0f, fLift, 0.0f));
    // Rows a little taller than their heights say still overflow: the first lines
    // must stay within reach.
    if (m_vScroll && !bTall) {
        m_vScroll->SetEnabled(true);
    }
}

void JQ_ChatCtrl::Receive_Output_CHAT(Shared<JQ_ChatInfo> vChat)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    // The line must already be in the log when this is called: the row's text is taken from the
    // last entry, the group, type and writer from vChat.
    if (!vChat || !vChatMGR || vChatMGR->a_vChatLog().empty()) {
        return;
    }
    const GROUP_TYPE eView = vChatMGR->a_eCurrentChatViewType();
    if (eView == JQ_ChattingMGR::m_eWhisperGroup) {
        // The room list stands where the lines would; only an open room takes whispers.
        if (vChat->a_eType() != JQ_ChattingMGR::m_eWhisperGroup || !m_vSelcetWhisperRoom) {
            return;
        }
    } else if (!PassesView(eView, vChat->a_eType())) {
        return;
    }
    auto vRow = AddChatRow();
    if (!vRow) {
        return;
    }
    const auto& vNewest = vChatMGR->a_vChatLog().back();
    DressRow(vRow, *vChat);
    vRow->SetLog(RowKeyOf(*vChat), vNewest->a_strMSG());
    const float fHeight = RowHeight(vRow);
    m_fEnableScrollHeight += fHeight;
    if (vChat->a_eShowType() == SHOW_TYPE::None) {
        // A line that has just arrived is 0 minutes old. System and show-off lines get no time
        // here.
        vRow->SetTimeLabel("text_key_chat_datetime", 0);
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vAccount && vChat->a_strWritter() == vAccount->a_strNickName()) {
        vRow->SetMyChatPosition(vChat->a_strWritter());
    } else {
        vRow->SetTargetChatPosition(vChat->a_strWritter());
    }
    vRow->SetColliderSize(fHeight);
    // Just one row was added, but the lift is worked out again from all of them.
    ChatItemMaxCountGridSetting();
    ++m_iDifferenceCount;
}

void JQ_ChatCtrl::ResetSelectChannel()
{
    SetActive(m_vChannelInputPopupScreen, true);
    StartRoutine(DoInitChannelNumber());
}

engine::Routine JQ_ChatCtrl::DoInitChannelNumber()
{
    // The popup was switched on just before this routine started; the wheels are sorted and
    // centred after that frame has ended.
    co_await engine::EndOfFrame();
    for (const auto& vWrap : m_vWrapContent) {
        if (vWrap) {
            vWrap->SortBasedOnScrollMovement();
        }
    }
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    if (!vHost) {
        co_return;
    }
    // Units first: the k-th digit goes to wheel 2 - k. Numbers beyond three digits
    // show their last three.
    int iNumber = vHost->a_iGroupID();
    for (std::size_t k = 0; k < kWheelCount; ++k) {
        // Channel 47 yields 7, 4 and 0 for wheels 2, 1 and 0, which then read 047.
        const int iDigit = iNumber % 10;
        iNumber /= 10;
        const std::size_t iWheel = kWheelCount - 1 - k;
        auto vWrap = At(m_vWrapContent, iWheel);
        auto vCenter = At(m_vChannelSelectCenter, iWheel);
        if (!vWrap || !vCenter) {
            continue;
        }
        const auto vItems = vWrap->GetObject()->Children();
        // The item is found by the number it carries, not by its place, so the order of the
        // children after the sort does not matter. The first match is centred.
        for (std::size_t i = 0; i < vItems.size() && i < static_cast<std::size_t>(kWheelDigits); ++i) {
            auto vItem = vItems[i] ? vItems[i]->GetComponent<JQ_ChattingChannelSelectorCtrl>() : nullptr;
            if (auto vTarget = vItem ? vItem->IsNumber(iDigit) : nullptr) {
                vCenter->CenterOn(vTarget);
                break;
            }
        }
    }
}

void JQ_ChatCtrl::SelectChannelInputButton()
{
    SetActive(m_vChannelInputPopupScreen, false);
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    if (!vHost) {
        return;
    }
    int iNumber = 0;
    // Reads the wheels from left to right, the reverse of DoInitChannelNumber: 0, 4 and 7 give 47.
    // A wheel with nothing centred counts as 0.
    for (std::size_t i = 0; i < kWheelCount; ++i) {
        auto vCenter = At(m_vChannelSelectCenter, i);
        auto vCentered = vCenter ? vCenter->CenteredObject() : nullptr;
        auto vItem = vCentered ? vCentered->GetComponent<JQ_ChattingChannelSelectorCtrl>() : nullptr;
        iNumber = iNumber * 10 + (vItem ? vItem->a_btSelectNumber() : 0);
    }
    if (iNumber == vHost->a_iGroupID()) {
        OneButtonBox("text_key_ui_already_current_channel");
    } else if (iNumber <= 0) {
        OneButtonBox("text_key_ui_channel_range_msg");
    } else {
        // Only sends the request; labels and lines are not touched here.
        vHost->SendCS_CHANGEGROUP_REQ(iNumber, 0, 0);
    }
}

void JQ_ChatCtrl::CloseChatting()
{
    // The room is copied before the close, which may end this window; after it, just this copy and
    // the manager are used.
    auto vRoom = m_vSelcetWhisperRoom;
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->CloseChattingCTRL();
    }
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vRoom || !vChatMGR) {
        return;
    }
    auto& dicRooms = vChatMGR->a_dicWHISPERROOMs();
    // The list is cleared on the room the manager holds for that target; one that is no longer in
    // the map is skipped.
    const auto found = dicRooms.find(vRoom->a_lTargetNo());
    if (found != dicRooms.end() && found->second) {
        found->second->ClearWhisperList();
    }
}

void JQ_ChatCtrl::OnClickReinforceInfo()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->AddDynamicUI(kReinforceInfoUI, vUI->a_vPopupUIs(), {});
    }
}

void JQ_ChatCtrl::ResetExitButton()
{
    for (const auto& vObject : m_vExitObject) {
        if (vObject) {
            // Each object is flipped by itself, so where one is on and another off, they trade
            // places.
            vObject->SetActive(!vObject->IsActiveSelf());
        }
    }
}

bool JQ_ChatCtrl::ChildPopupClose()
{
    // Sent whenever a room is selected, whether or not a popup is closed below.
    if (m_vSelcetWhisperRoom) {
        SendWhisperView(0);
    }
    // One popup closes per call, the invitation before the channel choice. False means that
    // neither was open, so the caller may deal with the window itself.
    if (IsShown(m_vPopupWhisperInvite)) {
        SetActive(m_vPopupWhisperInvite, false);
        return true;
    }
    if (IsShown(m_vChannelInputPopupScreen)) {
        SetActive(m_vChannelInputPopupScreen, false);
        return true;
    }
    return false;
}
