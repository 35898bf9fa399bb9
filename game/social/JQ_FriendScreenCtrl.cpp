// The friend screen's tabs, its three lists, the rows the reply handlers add and the
// nickname search.

#include "game/social/JQ_FriendScreenCtrl.h"

#include <cstdlib>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_FriendScreenCtrl, FIELD(m_vTabMenuButton), FIELD(m_vSelectTabMenuButton),
                FIELD(m_vSelectMenu), FIELD(m_vMakeGameFriendLeftScrollViewPanel),
                FIELD(m_vMakeGameFriendLeftScrollView), FIELD(m_vMakeGameFriendRightScrollViewPanel),
                FIELD(m_vMakeGameFriendRightScrollView), FIELD(m_vMakeGameFriendLeftGrid),
                FIELD(m_vMakeGameFriendRightGrid), FIELD(m_vMakeGameFriendCountLabel),
                FIELD(m_vMakeGameFriendInput), FIELD(m_vMakeGameFriendInputLabel),
                FIELD(m_vMakeGameFriendActionLabel), FIELD(m_vMakeGameFriendTabTypeSprite),
                FIELD(m_vGameFriendListScrollViewPanel), FIELD(m_vGameFriendListScrollView),
                FIELD(m_vGameFriendListGrid), FIELD(m_vGameFriendListFriendCountLabel),
                FIELD(m_vGameFriendListSortNameButton), FIELD(m_vGameFriendListSortTimeButton),
                FIELD(m_vEmptyFriendNote), FIELD(m_vEmptyRequestNote), FIELD(m_vEmptyPlayerNote),
                METHOD(OnClickGameFriendList), METHOD(OnClickInviteGameFriend),
                METHOD(OnClickInviteSnsFriend), METHOD(OnClickSnsFrieendList), METHOD(OnClickSortTimeButton),
                METHOD(OnClickSortNameButton), METHOD(OnClickSortLevelButton), METHOD(OnClickSendAllButton),
                METHOD(OnClickAcceptWaitButton), METHOD(OnClickReqWaitButton), METHOD(FindSearchFriend),
                METHOD(UpdateMenuInfo), METHOD(OnInviteLoadEnded), METHOD(UpdateFriendItem),
                METHOD(ResetFindInput))

namespace {

constexpr const char* kFriendItem = "Prefabs/UI/Common/ui_friend_item";
constexpr const char* kCountKEY = "text_key_friend_max_count";

// Does nothing without a current UI; the one button has an empty callback, so pressing it starts
// nothing further.
void OneButtonBox(const char* strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                        true);
    }
}

} // namespace

void JQ_FriendScreenCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // This only schedules the load: LoadGameFriendList waits a frame, so the sort order set next
    // is in place before the first row arrives.
    OnClickGameFriendList();
    SortFriend(JQ_FriendListSortType::date);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DoRightTopNotify(JQ_RightTopNotify::Friend, false);
    }
}

// ---- tabs ----

void JQ_FriendScreenCtrl::SelectTabSetting(int iSelect)
{
    // The stored tab is also what LoadGameFriendList compares after its wait, and what the tab
    // handlers test to ignore a press on the open tab.
    m_iCurrentTab = iSelect;
    for (std::size_t i = 0; i < m_vSelectTabMenuButton.size(); ++i) {
        SetActive(m_vSelectTabMenuButton[i], static_cast<int>(i) == iSelect);
    }
    for (std::size_t i = 0; i < m_vSelectMenu.size(); ++i) {
        SetActive(m_vSelectMenu[i], static_cast<int>(i) == iSelect);
    }
}

void JQ_FriendScreenCtrl::OnClickGameFriendList()
{
    constexpr int iTab = static_cast<int>(JQ_FriendScreenTabType::jq_game_friend);
    if (m_iCurrentTab == iTab) {
        return;
    }
    SelectTabSetting(iTab);
    ClearFriendItemList();
    StartRoutine(LoadGameFriendList());
}

engine::Routine JQ_FriendScreenCtrl::LoadGameFriendList()
{
    // A reply can come in the frame of its request, and the reply fills the screen the
    // hub holds, which the hub has only once this screen's creation is over: the load
    // goes out on the next frame, unless another tab was chosen meanwhile.
    co_await engine::NextFrame();
    if (m_iCurrentTab != static_cast<int>(JQ_FriendScreenTabType::jq_game_friend)) {
        co_return;
    }
    if (auto vAccount = hud::Account()) {
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_FRIEND_GAME(
            ENGINE_CALLBACK(SelfAs<JQ_FriendScreenCtrl>(), JQ_FriendScreenCtrl, UpdateMenuInfo), nullptr));
    }
}

void JQ_FriendScreenCtrl::OnClickInviteGameFriend()
{
    constexpr int iTab = static_cast<int>(JQ_FriendScreenTabType::jq_invite_game_friend);
    if (m_iCurrentTab == iTab) {
        return;
    }
    SelectTabSetting(iTab);
    // The clear has to come before the load, or it would wipe the rows of a reply that comes at
    // once. It still reads the old markers for the request note's text, but hides that note at its
    // end.
    ClearFriendItemList();
    // False after entering the tab, and true once the player has switched between received and
    // sent requests in ShowReqAckList.
    m_bWaitTabCheck = false;
    // Shown before the load goes out: the reply, which can come at once, reads the markers.
    UpdateMakeFriendTabType(JQ_MakeFriendTabType::jq_accept);
    UpdateInviteGameFriend();
}

void JQ_FriendScreenCtrl::UpdateInviteGameFriend()
{
    if (auto vAccount = hud::Account()) {
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_FRIEND_INVITE(
            ENGINE_CALLBACK(SelfAs<JQ_FriendScreenCtrl>(), JQ_FriendScreenCtrl, OnInviteLoadEnded)));
    }
}

void JQ_FriendScreenCtrl::OnClickInviteSnsFriend()
{
    constexpr int iTab = static_cast<int>(JQ_FriendScreenTabType::jq_invite_sns_friend);
    // This tab only switches the panels: the lists are neither cleared nor loaded, and going back
    // to a game tab reloads them because m_iCurrentTab has changed.
    if (m_iCurrentTab != iTab) {
        SelectTabSetting(iTab);
    }
}

void JQ_FriendScreenCtrl::OnClickSnsFrieendList()
{
    constexpr int iTab = static_cast<int>(JQ_FriendScreenTabType::jq_sns_friend);
    if (m_iCurrentTab != iTab) {
        SelectTabSetting(iTab);
    }
}

bool JQ_FriendScreenCtrl::IsMarkerShown(int iIndex) const
{
    // A negative index turns into a huge unsigned one and fails the size test, so it counts as not
    // shown.
    const auto i = static_cast<std::size_t>(iIndex);
    return i < m_vMakeGameFriendTabTypeSprite.size() && m_vMakeGameFriendTabTypeSprite[i] &&
           m_vMakeGameFriendTabTypeSprite[i]->GetObject()->IsActiveSelf();
}

void JQ_FriendScreenCtrl::UpdateMakeFriendTabType(JQ_MakeFriendTabType eType)
{
    const bool bAccept = eType == JQ_MakeFriendTabType::jq_accept;
    // Sprite 0 marks received requests and sprite 1 sent ones. They also hold the state, as
    // IsMarkerShown reads them back, so one is on and the other off. With fewer than two sprites
    // neither is touched.
    if (m_vMakeGameFriendTabTypeSprite.size() >= 2) {
        SetActive(m_vMakeGameFriendTabTypeSprite[0], bAccept);
        SetActive(m_vMakeGameFriendTabTypeSprite[1], !bAccept);
    }
    ResetLocalizeKEY(m_vMakeGameFriendActionLabel, bAccept ? "text_key_accept_wait" : "text_key_send_wait");
}

void JQ_FriendScreenCtrl::OnClickAcceptWaitButton()
{
    if (!IsMarkerShown(0)) {
        ShowReqAckList(JQ_MakeFriendTabType::jq_accept);
    }
}

void JQ_FriendScreenCtrl::OnClickReqWaitButton()
{
    if (!IsMarkerShown(1)) {
        ShowReqAckList(JQ_MakeFriendTabType::jq_req);
    }
}

void JQ_FriendScreenCtrl::ShowReqAckList(JQ_MakeFriendTabType eType)
{
    m_bWaitTabCheck = true;
    UpdateMakeFriendTabType(eType);
    // Only the left list is emptied; the players on the right stay. Its note is hidden too, since
    // the list is not known to be empty until the reply.
    ClearFriendList(m_vSentFriendItemList);
    SetActive(m_vEmptyRequestNote, false);
    // The new list may be shorter than the old one, so scroll, clip offset and panel position all
    // go back to the start; otherwise its rows could lie outside the visible part.
    if (m_vMakeGameFriendLeftScrollView) {
        m_vMakeGameFriendLeftScrollView->ResetPosition();
    }
    if (m_vMakeGameFriendLeftScrollViewPanel) {
        m_vMakeGameFriendLeftScrollViewPanel->SetClipOffset(glm::vec2(0.0f));
        m_vMakeGameFriendLeftScrollViewPanel->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    UpdateInviteGameFriend();
}

// ---- lists, counts and scrolling ----

void JQ_FriendScreenCtrl::ClearFriendList(std::vector<Ref<JQ_FriendItemCtrl>>& vList)
{
    // AddRow makes the rows through the current UI, so they are removed through it too. The
    // references are dropped afterwards, and counts taken from the list fall to 0.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    for (const auto& vRow : vList) {
        if (vRow && vUI) {
            vUI->DestroyUI(vRow->GetObject());
        }
    }
    vList.clear();
}

void JQ_FriendScreenCtrl::ClearFriendItemList()
{
    ClearFriendList(m_vFriendItemList);
    ClearFriendList(m_vSentFriendItemList);
    ClearFriendList(m_vRecommendationFriendList);
    // With the lists now empty these two set the counts to 0 and switch the friend and request
    // notes on, which is why the notes are hidden after them and not before.
    UpdateMenuInfo();
    UpdateReceiveFriendInfo();
    // A load follows every clear: nothing is known to be empty before it answers.
    SetActive(m_vEmptyFriendNote, false);
    SetActive(m_vEmptyRequestNote, false);
    SetActive(m_vEmptyPlayerNote, false);
}

void JQ_FriendScreenCtrl::UpdateMenuInfo()
{
    const int iCount = static_cast<int>(m_vFriendItemList.size());
    ResetFormatKEY(m_vGameFriendListFriendCountLabel, kCountKEY, {iCount});
    SetActive(m_vEmptyFriendNote, iCount == 0);
    FriendScrollActive(iCount, m_vGameFriendListScrollView, m_iGameFriendListScrollCount);
}

void JQ_FriendScreenCtrl::UpdateReceiveFriendInfo()
{
    const int iCount = static_cast<int>(m_vSentFriendItemList.size());
    ResetFormatKEY(m_vMakeGameFriendCountLabel, kCountKEY, {iCount});
    if (m_vEmptyRequestNote) {
        // The text depends on which marker is on, so the markers must be set before this runs:
        // marker 1 on means sent requests, otherwise received ones.
        ResetLocalizeKEY(m_vEmptyRequestNote, IsMarkerShown(1) ? "text_key_ui_friend_sent_empty"
                                                               : "text_key_ui_friend_received_empty");
        SetActive(m_vEmptyRequestNote, iCount == 0);
    }
    FriendScrollActive(iCount, m_vMakeGameFriendLeftScrollView, m_iMakeGameFriendListScrollCount);
}

void JQ_FriendScreenCtrl::OnInviteLoadEnded()
{
    auto vAccount = hud::Account();
    // Only a failed load is handled here: the notes hidden before the load are then decided from
    // the rows on hand.
    if (!vAccount || !vAccount->a_bAPIResultFail()) {
        return;
    }
    UpdateReceiveFriendInfo();
    RecommendationFriendScrollActive();
    // This comes after UpdateReceiveFriendInfo, which has just written the ordinary empty text;
    // the failure text has to replace it, or the player would read that there are no requests.
    if (m_vSentFriendItemList.empty() && m_vEmptyRequestNote) {
        ResetLocalizeKEY(m_vEmptyRequestNote, "text_key_ui_friend_load_failed");
    }
}

void JQ_FriendScreenCtrl::RecommendationFriendScrollActive()
{
    SetActive(m_vEmptyPlayerNote, m_vRecommendationFriendList.empty());
    FriendScrollActive(static_cast<int>(m_vRecommendationFriendList.size()), m_vMakeGameFriendRightScrollView,
                       m_iMakeGameFriendListScrollCount);
}

void JQ_FriendScreenCtrl::FriendScrollActive(int iCurrCount, const Ref<engine::ScrollView>& vScrollView,
                                             int iCount)
{
    // iCount is the number of rows that fit. With a limit of 5, a list of 5 is moved back to its
    // top, while 6 rows keep their scroll position.
    if (iCurrCount > iCount || !vScrollView) {
        return;
    }
    // A list that fits is shown from its top.
    vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    if (const auto& vPanel = vScrollView->GetPanel()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
}

void JQ_FriendScreenCtrl::UpdateFriendListDefaultCount(JQ_MakeFriendTabType eType)
{
    static_cast<void>(eType);
    // Writes the count as 0 without looking at the rows; UpdateReceiveFriendInfo puts the real
    // number back.
    ResetFormatKEY(m_vMakeGameFriendCountLabel, kCountKEY, {0});
}

// ---- rows ----

Ref<JQ_FriendItemCtrl> JQ_FriendScreenCtrl::AddRow(const Ref<engine::Grid>& vGrid,
                                                   std::vector<Ref<JQ_FriendItemCtrl>>& vList,
                                                   JQ_FriendMenuType eType)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vGrid) {
        return nullptr;
    }
    auto vRowOBJ = vUI->AddDynamicUI(kFriendItem, vGrid->GetObject());
    if (!vRowOBJ) {
        return nullptr;
    }
    auto vRow = vRowOBJ->GetComponent<JQ_FriendItemCtrl>();
    // An object without the row component is destroyed at once, since no list would refer to it
    // and ClearFriendList could not remove it.
    if (!vRow) {
        vUI->DestroyUI(vRowOBJ);
        return nullptr;
    }
    // The kind comes before the caller's UpdateInfo, which looks in the button list to decide
    // whether the heart time matters. A row handed back is already in vList; on null nothing was
    // added, so the callers just skip it.
    vRow->ButtonSetting(eType);
    vList.push_back(vRow);
    return vRow;
}

int JQ_FriendScreenCtrl::OwnGameDB() const
{
    auto vAccount = hud::Account();
    // The DB is kept as text; atoi gives 0 when the text does not begin with a number, the same as
    // without an account.
    return vAccount ? std::atoi(vAccount->a_strGameDB().c_str()) : 0;
}

void JQ_FriendScreenCtrl::UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName,
                                           int iGameDB, int iLoginDate, int iHeartDate)
{
    if (auto vRow = AddRow(m_vGameFriendListGrid, m_vFriendItemList, JQ_FriendMenuType::MENU_FRIEND)) {
        // No experience or class is given here, so -1 and none leave them open until
        // UpdateCharacterInfo fills them in.
        vRow->UpdateInfo(lFriendID, -1, iLoginDate, iHeartDate, JQ_ClassType::none, strFriendName, iGameDB);
        // A sorted grid sorts at each layout: the rows of one reply are laid out (and
        // sorted) once, at the end of the frame.
        m_vGameFriendListGrid->RepositionLater();
    }
}

void JQ_FriendScreenCtrl::UpdateSentFriendList(std::int64_t lFriendID, const std::string& strFriendName,
                                               int iGameDB, int iLoginDate, JQ_FriendMenuType eType)
{
    if (auto vRow = AddRow(m_vMakeGameFriendLeftGrid, m_vSentFriendItemList, eType)) {
        // The heart time is -1, as request rows have no friendship-point button to update.
        vRow->UpdateInfo(lFriendID, -1, iLoginDate, -1, JQ_ClassType::none, strFriendName, iGameDB);
        m_vMakeGameFriendLeftGrid->RepositionLater();
    }
}

void JQ_FriendScreenCtrl::UpdateRecommendationFriendList(std::int64_t lFriendID,
                                                         const std::string& strFriendName, std::int64_t lExp,
                                                         JQ_ClassType btClassID, int iLoginDate)
{
    if (auto vRow = AddRow(m_vMakeGameFriendRightGrid, m_vRecommendationFriendList,
                           JQ_FriendMenuType::MENU_INVITE_FRIEND_RIGHT)) {
        // A recommendation comes without a game DB, so the player's own is used; the row passes it
        // on in the detail call.
        vRow->UpdateInfo(lFriendID, lExp, iLoginDate, -1, btClassID, strFriendName, OwnGameDB());
        m_vMakeGameFriendRightGrid->RepositionLater();
    }
}

void JQ_FriendScreenCtrl::UpdateFindFriendResult(std::int64_t lAccountNo, std::int64_t lExp,
                                                 JQ_ClassType btClassID, int iLoginDate, int btGameDB)
{
    // The found player takes the place of the recommendations, so the right list then holds this
    // one row, or none if it could not be made.
    ClearFriendList(m_vRecommendationFriendList);
    if (auto vRow = AddRow(m_vMakeGameFriendRightGrid, m_vRecommendationFriendList,
                           JQ_FriendMenuType::MENU_INVITE_FRIEND_RIGHT)) {
        // The result has no name with it: the row shows the text FindSearchFriend stored, so that
        // must be the search this result answers.
        vRow->UpdateInfo(lAccountNo, lExp, iLoginDate, -1, btClassID, m_strFindName, btGameDB);
        m_vMakeGameFriendRightGrid->RepositionLater();
    }
}

void JQ_FriendScreenCtrl::UpdateCharacterInfo(std::int64_t lFriendNo, std::int64_t lExp,
                                              JQ_ClassType btClassID)
{
    // Fills in what the list rows left open. The -1 values and the empty name keep id, dates, name
    // and DB, and an id that no row holds is passed over.
    if (auto vRow = FindFriend(lFriendNo)) {
        vRow->UpdateInfo(-1, lExp, -1, -1, btClassID, std::string(), -1);
    }
}

Ref<JQ_FriendItemCtrl> JQ_FriendScreenCtrl::FindFriend(std::int64_t lFriendNo) const
{
    // The grids' own children are searched, first the requests, then the right list, then the
    // friends, and the first match ends the search.
    for (const auto& vGrid : {m_vMakeGameFriendLeftGrid, m_vMakeGameFriendRightGrid, m_vGameFriendListGrid}) {
        if (!vGrid) {
            continue;
        }
        for (const auto& vChild : vGrid->GetChildList(true)) {
            auto vRow = vChild ? vChild->GetComponent<JQ_FriendItemCtrl>() : nullptr;
            if (vRow && vRow->a_lFriendID() == lFriendNo) {
                return vRow;
            }
        }
    }
    return nullptr;
}

void JQ_FriendScreenCtrl::ResetSentFriendList()
{
    // Only the delete marks are taken back; the rows stay in the list.
    for (const auto& vRow : m_vSentFriendItemList) {
        if (vRow) {
            vRow->IsDelete(false);
        }
    }
}

// ---- search ----

void JQ_FriendScreenCtrl::FindSearchFriend()
{
    auto vAccount = hud::Account();
    if (!vAccount || !m_vMakeGameFriendInput) {
        return;
    }
    const std::string strInput = m_vMakeGameFriendInput->Value();
    if (strInput.empty()) {
        OneButtonBox("text_key_ui_newid_msg");
        return;
    }
    // The comparison is exact, so only the player's full nickname in the same spelling is stopped
    // here.
    if (strInput == vAccount->a_strNickName()) {
        OneButtonBox("text_key_ui_cant_find_myname");
        return;
    }
    // Stored before the call, because a reply can come at once and UpdateFindFriendResult takes
    // the row's name from here. The input can be emptied afterwards, since strInput is a copy.
    m_strFindName = strInput;
    JQ_GameMGR::a_strFindTargetName(m_strFindName);
    m_vMakeGameFriendInput->SetValue(std::string());
    vAccount->StartRoutine(vAccount->DoAPI_FRIENDFIND(vAccount->a_strGameDB(), m_strFindName, nullptr));
}

void JQ_FriendScreenCtrl::ResetFindInput()
{
    // Empties only the field: m_strFindName stays, so a result still on its way keeps its name.
    if (m_vMakeGameFriendInput) {
        m_vMakeGameFriendInput->SetValue(std::string());
    }
}
