// The send-gold window's Select frame: the players gold can go to.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_SendItemtoPlayerCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_SendGoldToPlayerInnerFrameSelect,
    FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vSearchInput), FIELD(m_vEmptyNote),
    METHOD_AS(TrySearchUser, void(Ref<engine::TextInput>)), METHOD_AS(TrySearchUser, void(const std::string&)),
    METHOD(TryRequestFriendList), METHOD(OnFriendListRequestResponse), METHOD(OnTargetSearchRequestResponse),
    METHOD(OnSendGoldTartgetResponse))
// clang-format on

void JQ_SendGoldToPlayerInnerFrameSelect::ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent)
{
    // The base stores the window first, because a row's tap later needs m_vParent to pass the
    // target on.
    JQ_SendItemToPlayerInnerFrameBase::ResetInnerFrame(std::move(vParent));
    // An old nickname is wiped, as the list requested next is the full one and not the result of
    // that search.
    if (auto vInput = m_vSearchInput.TryLock()) {
        vInput->SetValue({});
    }
    TryRequestFriendList();
}

// Asks the server for the list; the rows are drawn only when OnFriendListRequestResponse is
// called. Without an account nothing is sent and the rows stay as they are.
void JQ_SendGoldToPlayerInnerFrameSelect::TryRequestFriendList()
{
    // The call runs on the account: it must finish its road even if the window closes.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_SENDGOLD_TARGETS(
            ENGINE_CALLBACK(SelfAs<JQ_SendGoldToPlayerInnerFrameSelect>(),
                            JQ_SendGoldToPlayerInnerFrameSelect, OnFriendListRequestResponse)));
    }
}

void JQ_SendGoldToPlayerInnerFrameSelect::TrySearchUser(Ref<engine::TextInput> vInput)
{
    // An input handed in by the button wins, and the frame's own field is used when none is given.
    // If neither can be reached, the name is empty and the overload below refuses it with a
    // message.
    auto vLive = vInput ? vInput.TryLock() : m_vSearchInput.TryLock();
    TrySearchUser(vLive ? vLive->Value() : std::string());
}

void JQ_SendGoldToPlayerInnerFrameSelect::TrySearchUser(const std::string& strUserName)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vUI || !vAccount) {
        return;
    }
    // Names that cannot lead to a gift are refused before any server call: first an empty one,
    // then the player's own. The comparison is exact, so a name differing only in case is still
    // sent to the server.
    const char* strRefusal = nullptr;
    if (strUserName.empty()) {
        strRefusal = "text_key_ui_send_gold_msg_08";
    } else if (strUserName == vAccount->a_strNickName()) {
        strRefusal = "text_key_ui_cant_find_myname";
    }
    if (strRefusal) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strRefusal), {"text_key_ui_ok"}, {{}},
                        true);
        return;
    }
    // Runs on the account like the list request. The reply replaces the rows on screen, whichever
    // of the two calls filled them.
    vAccount->StartRoutine(vAccount->DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(
        vAccount->a_strGameDB(), strUserName,
        ENGINE_CALLBACK(SelfAs<JQ_SendGoldToPlayerInnerFrameSelect>(), JQ_SendGoldToPlayerInnerFrameSelect,
                        OnTargetSearchRequestResponse)));
}

void JQ_SendGoldToPlayerInnerFrameSelect::OnFriendListRequestResponse(
    std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs)
{
    // A list arrives once per game database of its players, each time with more filled in.
    DrawList(vRESULTs);
}

void JQ_SendGoldToPlayerInnerFrameSelect::OnTargetSearchRequestResponse(
    std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs)
{
    DrawList(vRESULTs);
}

// Both replies end here. Positions are reset last, after the old rows were told to go and the new
// ones were added.
void JQ_SendGoldToPlayerInnerFrameSelect::DrawList(
    const std::vector<Shared<JQ_FriendRequestResponse>>& vRESULTs)
{
    // Each reply is drawn from scratch. If 3 players arrive and then a fuller list of 5, clearing
    // first leaves 5 rows and not 8.
    DoClearList();
    if (!vRESULTs.empty()) {
        DoEntryList(vRESULTs);
    }
    // Set on each draw in both directions, so the note goes away again when a later reply brings
    // players.
    SetActive(m_vEmptyNote, vRESULTs.empty());
    DoReposition();
}

// Without a UI or a grid nothing is cleared; DoEntryList has the same guard, so it adds nothing
// either.
void JQ_SendGoldToPlayerInnerFrameSelect::DoClearList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void JQ_SendGoldToPlayerInnerFrameSelect::DoEntryList(
    const std::vector<Shared<JQ_FriendRequestResponse>>& vRESULTs)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    const auto vSelf = SelfAs<JQ_SendGoldToPlayerInnerFrameSelect>();
    for (std::size_t i = 0; i < vRESULTs.size(); ++i) {
        const auto& vRecord = vRESULTs[i];
        // The row is named after its index in the reply, so a skipped record leaves a gap in the
        // names: with record 1 null, the rows are 0 and 2.
        auto vRow = vUI->AddDynamicUI(m_strTargetItem, vGrid->GetObject(), std::to_string(i));
        if (!vRow) {
            continue;
        }
        auto vItem = vRow->GetComponent<JQ_FriendItemCtrl>();
        // The row already exists at this point, so it has to be destroyed when it cannot be
        // filled; otherwise an empty row would stay in the list.
        if (!vItem || !vRecord) {
            vUI->DestroyUI(vRow);
            continue;
        }
        vItem->ButtonSetting(JQ_FriendMenuType::MENU_SENDGOLD);
        // The record is bound into the row's callback, so a tap hands back exactly the player
        // shown there and needs no lookup by index.
        vItem->UpdateInfo(*vRecord, ENGINE_CALLBACK(vSelf, JQ_SendGoldToPlayerInnerFrameSelect,
                                                    OnSendGoldTartgetResponse, vRecord));
    }
}

// Puts the list back to its top, so a scroll position left from a longer list does not carry over
// to a short one. Each widget is checked by itself, and one that is gone does not stop the others.
void JQ_SendGoldToPlayerInnerFrameSelect::DoReposition()
{
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vPanel.TryLock()) {
        // The view's position and the panel's clip offset are set to zero together; resetting only
        // one would leave the rows shifted against the visible area.
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->ResetPosition();
    }
    // The grid lays out its rows last, once the view and the clip area are back at their start.
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->Reposition();
    }
}

void JQ_SendGoldToPlayerInnerFrameSelect::OnSendGoldTartgetResponse(Shared<JQ_FriendRequestResponse> vFRIEND)
{
    auto vParent = m_vParent.TryLock();
    if (!vParent || !vFRIEND) {
        return;
    }
    // The target must be stored before the frame changes, because DoInnerFrameChange resets the
    // Setting frame at once, within the call. The window keeps the target, and OnGoldSent later
    // reads the name from it.
    vParent->a_vSendTargetINFO(std::move(vFRIEND));
    vParent->DoInnerFrameChange(JQ_SendInnerFrame::Setting);
}
