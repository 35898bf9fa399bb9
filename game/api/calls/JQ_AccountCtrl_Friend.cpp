// The friend list calls: the friend list, the requests and recommendations, the
// character lists asked once per game database, and the hub's check for requests.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_FriendListRequestType.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_FRIENDINSQUARE_REQ.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";
// A friend list holds at most the 30 friends its screen counts to
// ("text_key_friend_max_count"); a longer one is refused before a row is made.
constexpr std::size_t kFriendRowsMAX = 30;

std::string ConnectError()
{
    return engine::Localization::Get(kConnectErrorKEY);
}

// The friend screen of the hub on screen; none elsewhere.
Ref<JQ_FriendScreenCtrl> OpenFriendScreen()
{
    // The cast gives null when another kind of screen is up, so callers test the result before
    // each use.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    return vHub ? vHub->a_vFriendScreen() : nullptr;
}

// The battlefield's invite column, through the play screen's panel; none elsewhere.
Ref<JQ_BFPlayerListComponentCtrl> OpenFriendColumn()
{
    // Any link of this chain can be absent, so each step passes null on to the next.
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vList = vPanel ? vPanel->a_vBattlefieldPlayerListCtrl() : nullptr;
    return vList ? vList->a_vLComponentList() : nullptr;
}

// One request row of "table0" or "table2".
struct RequestRow {
    std::int64_t lFriendID = 0;
    std::string strName;
    // Requests can come from several game databases; the character lists are asked once for each
    // different value found here.
    int iGameDB = 0;
    int iLoginDate = 0;
};

// One recommended player of "table1".
struct RecommendRow {
    // A row with 0 here is left out when the recommendations are shown.
    std::int64_t lAccountNo = 0;
    std::string strNickName;
    std::int64_t lExp = 0;
    JQ_ClassType eClass = JQ_ClassType::none;
    int iLoginDate = 0;
};

} // namespace

// The two callbacks end at different times. onFinish runs when the load step is over, while
// vResponse receives the friend list in slot 0 and runs only after the character lists have been
// asked for.
engine::Routine JQ_AccountCtrl::DoAPI_LOAD_FRIEND_GAME(engine::Shared<engine::Callback> onFinish,
                                                       engine::Shared<engine::Callback> vResponse)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_FRIEND_GAME, nullptr, {vResponse});
    ExecDelegate(onFinish);
}

// Loads the requests and recommendations together. There is no response to fill, because the rows
// go straight to the friend screen.
engine::Routine JQ_AccountCtrl::DoAPI_LOAD_FRIEND_INVITE(engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_FRIEND_INVITE, nullptr, {});
    ExecDelegate(onFinish);
}

// Has no callback: its handler reports the outcome to the hub's friend notice.
engine::Routine JQ_AccountCtrl::DoAPI_BEFOREHAND_LOAD_FRIEND()
{
    // The engine entered directly still takes the gate, so this never ends another road.
    co_await LoadFromAPI(STEP::API_BEFOREHAND_LOAD_FRIEND, nullptr, {});
}

// Only the transport is judged here. The rows go to OnAPI_FRIEND_RESULT, which finds the reader by
// the current step.
void JQ_AccountCtrl::OnAPI_LOAD_FRIEND_GAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(ConnectError(), STEP::API_LOAD_FRIEND_GAME);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), std::move(vResponse));
}

void JQ_AccountCtrl::OnAPI_LOAD_FRIEND_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                              std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(ConnectError(), STEP::API_LOAD_FRIEND_INVITE);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), nullptr);
}

// Common end of the friend replies. It picks the reader from m_eSTEP, so that must still be the
// step that sent the call when the reply arrives. The step is marked completed only once the rows
// have been read.
void JQ_AccountCtrl::OnAPI_FRIEND_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    // Rows that cannot be read hold the road in its own retry box instead.
    bool bRead = true;
    switch (m_eSTEP) {
    case STEP::API_LOAD_FRIEND_GAME:
        // A false return means that the reader has already put up its own retry, so setting the
        // step to completed here would end that wait.
        if (!OnAPI_ADD_FRIEND_ITEM(*vRESULT, std::move(vResponse))) {
            return;
        }
        break;
    case STEP::API_LOAD_FRIEND_INVITE:
        // The lambda only borrows its surroundings, and its outcome is needed at once to choose
        // between completing and retrying.
        bRead = JQ_APIReply::ReadRows("friend requests", [&] { OnAPI_INVITE_FRIEND(*vRESULT); });
        break;
    case STEP::API_FRIENDINVITE_GAME:
        bRead = JQ_APIReply::ReadRows("friend request", [&] { OnAPI_SENTINVITE(*vRESULT, vResponse); });
        break;
    case STEP::API_FRIEND:
        bRead = JQ_APIReply::ReadRows("friendship", [&] { OnAPI_UPDATE_FRIEND(*vRESULT, vResponse); });
        break;
    case STEP::API_FRIENDFIND:
        // The database is the one kept in m_iFriendFindGameDB; it is not read from the reply.
        bRead = JQ_APIReply::ReadRows("friend find",
                                      [&] { OnAPI_FINDFRIEND(*vRESULT, m_iFriendFindGameDB, false); });
        break;
    case STEP::API_FRIENDDETAILINFO:
        bRead =
            JQ_APIReply::ReadRows("friend detail", [&] { OnAPI_FRIEND_DETAIL_INFO(*vRESULT, vResponse); });
        break;
    default:
        // The raid notice's reply is not read.
        break;
    }
    if (!bRead) {
        // m_eSTEP has not changed since the switch, so the retry repeats the very call whose rows
        // failed.
        RetryLOAD_UI(ConnectError(), m_eSTEP);
        return;
    }
    m_eSTEP = STEP::Completed;
}

// Works in two stages: every row is first turned into a record, and only then are the screens and
// the response touched. A bad row therefore leads to a retry without leaving half a list on show.
bool JQ_AccountCtrl::OnAPI_ADD_FRIEND_ITEM(const engine::Json& vRESULT,
                                           engine::Shared<engine::Callback> vResponse)
{
    std::vector<engine::Shared<JQ_FriendInfo>> vFriends;
    // Tested before the loop, so an oversized reply creates no records at all.
    if (!JQ_APIReply::FitsRows(vRESULT, kFriendRowsMAX)) {
        RetryLOAD_UI(ConnectError(), STEP::API_LOAD_FRIEND_GAME);
        return false;
    }
    const bool bRead = JQ_APIReply::ReadRows("friend list", [&] {
        const auto& vRows = vRESULT["table0"];
        for (std::size_t i = 0; i < vRows.Count(); ++i) {
            auto vFriend = engine::Shared<JQ_FriendInfo>::Make();
            vFriend->FromJSON(vRows[i]);
            vFriends.push_back(std::move(vFriend));
        }
    });
    if (!bRead) {
        RetryLOAD_UI(ConnectError(), STEP::API_LOAD_FRIEND_GAME);
        return false;
    }
    auto vScreen = OpenFriendScreen();
    auto vColumn = OpenFriendColumn();
    std::vector<int> vGAMEDBs;
    auto vList = engine::Shared<engine::Value::List>::Make();
    for (const auto& vFriend : vFriends) {
        if (vScreen) {
            vScreen->UpdateFriendList(vFriend->a_lFriendAccNo(), vFriend->a_strFriendName(),
                                      vFriend->a_iGameDB(), vFriend->a_iLastLoginTime(),
                                      vFriend->a_iHeartSendTime());
        }
        if (vColumn) {
            vColumn->UpdateFriendList(vFriend->a_lFriendAccNo(), vFriend->a_strFriendName(),
                                      vFriend->a_iLastLoginTime());
        }
        // Collects each database once, in order of first appearance: friends in databases 2, 1, 2
        // give the list 2, 1 and so two requests. A linear search is enough for at most 30
        // friends.
        if (std::find(vGAMEDBs.begin(), vGAMEDBs.end(), vFriend->a_iGameDB()) == vGAMEDBs.end()) {
            vGAMEDBs.push_back(vFriend->a_iGameDB());
        }
        // The list shares these records instead of copying them, so the level of detail added
        // later by OnAPI_FRIEND_CHAR_LIST also shows in the response.
        vList->push_back(vFriend);
    }
    if (vResponse) {
        // With no friends the slot gets an empty value, not an empty list, so a receiver must be
        // ready to find no list there.
        vResponse->SetSlot(0, vList->empty() ? engine::Value() : engine::Value(vList));
    }
    // The character lists go on after this road has ended.
    StartRoutine(
        UpdateFriendInfo(std::move(vGAMEDBs), JQ_FriendListRequestType::basic, std::move(vResponse)));
    return true;
}

// Asks for the character lists one database after another, each request awaited before the next.
// onFinish has two roles: its slot 0 carries the friend records for the replies to complete, and
// it runs once after the last request. With no databases it runs right away.
engine::Routine JQ_AccountCtrl::UpdateFriendInfo(std::vector<int> vGAMEDBs, JQ_FriendListRequestType eType,
                                                 engine::Shared<engine::Callback> onFinish)
{
    auto vSelf = SelfAs<JQ_AccountCtrl>();
    for (const int iGameDB : vGAMEDBs) {
        co_await ExecSideRequest(
            JQ_API::jq_friendcharlist, {engine::ToText(iGameDB), a_lSerialNO(), static_cast<int>(eType)},
            [&](int iRequestID) {
                // The three empty values hold the places of the result, error flag and error text.
                // The request number is bound last, so the handler can tell which request is being
                // answered.
                return ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_FRIENDCHARLIST, engine::Value(),
                                       engine::Value(), engine::Value(), onFinish, iRequestID);
            });
    }
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_FRIENDCHARLIST(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR, engine::Shared<engine::Callback> onFinish,
                                          int iRequestID)
{
    // A request no longer in the table has already ended, so a late reply is dropped before it can
    // touch any record or screen.
    if (m_dicSideRequests.find(iRequestID) == m_dicSideRequests.end()) {
        return;
    }
    // A damaged row fails the whole reply before any record takes a value from it.
    EndSideRequest(iRequestID, JQ_APIReply::PassesTransport(vRESULT, bERROR) &&
                                   OnAPI_FRIEND_CHAR_LIST(*vRESULT, onFinish));
}

// Reads all rows, collects the friend records from slot 0 of vResponse, then hands each row to the
// records and to whichever view is open. A false return makes the caller end the side request as
// failed.
bool JQ_AccountCtrl::OnAPI_FRIEND_CHAR_LIST(const engine::Json& vRESULT,
                                            engine::Shared<engine::Callback> vResponse)
{
    struct CharRow {
        std::int64_t lFriendNo = 0;
        std::int64_t lExp = 0;
        JQ_ClassType eClass = JQ_ClassType::none;
    };
    std::vector<CharRow> vCharRows;
    const bool bRead = JQ_APIReply::ReadRows("character list", [&] {
        const auto& vRows = vRESULT["table0"];
        for (std::size_t i = 0; i < vRows.Count(); ++i) {
            vCharRows.push_back(
                {JQ_JSONCtrl::GetLONG(vRows[i], "Friend No", 0),
                 JQ_JSONCtrl::GetLONG(vRows[i], JQ_FriendInfo::m_strFirendExpKEY, 0),
                 JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRows[i], JQ_FriendInfo::m_strFirendClassIDKEY, 0)}});
        }
    });
    if (!bRead) {
        return false;
    }
    std::vector<engine::Shared<JQ_FriendInfo>> vFriends;
    // The request tabs pass no response, so for them no records are collected and only the views
    // are updated.
    if (vResponse) {
        if (auto vList = vResponse->Slot(0).AsList()) {
            for (const auto& vEntry : *vList) {
                // Entries that are not friend records are left out, so the loop below needs no
                // test of its own.
                if (auto vFriend = vEntry.AsRecord().As<JQ_FriendInfo>()) {
                    vFriends.push_back(std::move(vFriend));
                }
            }
        }
    }
    auto vScreen = OpenFriendScreen();
    auto vColumn = OpenFriendColumn();
    std::vector<std::int64_t> lstFriend;
    for (const auto& vRow : vCharRows) {
        for (const auto& vFriend : vFriends) {
            // The first record that accepts the row ends the search, so one row completes at most
            // one friend.
            if (vFriend->TryTailDATA(vRow.lFriendNo, vRow.lExp, vRow.eClass)) {
                break;
            }
        }
        if (vScreen) {
            vScreen->UpdateCharacterInfo(vRow.lFriendNo, vRow.lExp, vRow.eClass);
        }
        if (vColumn) {
            vColumn->UpdateFriendListInfo(vRow.lFriendNo, vRow.lExp, vRow.eClass);
            // Gathered only while the invite column is open, as nothing else uses the list.
            lstFriend.push_back(vRow.lFriendNo);
        }
    }
    // The column asks the room which of these friends are here; each database's reply
    // asks for its own, also when it had none.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    // The && binds tighter than the ?:, so both the column and the network control are needed
    // before the room is looked up.
    if (auto vRoom = vColumn && vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr) {
        CS_FRIENDINSQUARE_REQ vMSG;
        vMSG.lstFriend = std::move(lstFriend);
        vMSG.Send(*vRoom);
    }
    return true;
}

// Fills the request tab in view and then the recommendations. "table0" holds received requests,
// "table2" sent ones and "table1" recommended players. Without a friend screen nothing is read.
void JQ_AccountCtrl::OnAPI_INVITE_FRIEND(const engine::Json& vRESULT)
{
    auto vScreen = OpenFriendScreen();
    if (!vScreen) {
        return;
    }
    // Each list holds what its screen counts to; rows past that wait until earlier ones
    // have been answered, so a long list neither stalls the screen nor fills memory.
    const auto ReadRequests = [](const engine::Json& vTable) {
        std::vector<RequestRow> vRows;
        for (const auto& vRow : vTable.Items()) {
            // Longer lists are cut instead of refused, unlike the friend list: of 45 rows the
            // first 30 are shown.
            if (vRows.size() == kFriendRowsMAX) {
                break;
            }
            // A missing name becomes an empty text and a missing number 0, so an incomplete row
            // still takes a place in the list.
            vRows.push_back({JQ_JSONCtrl::GetLONG(vRow, "Friend ID", 0),
                             JQ_JSONCtrl::Get(vRow, "Friend Name").value_or(std::string()),
                             JQ_JSONCtrl::GetINT(vRow, "Game DB", 0),
                             JQ_JSONCtrl::GetINT(vRow, "Login Date", 0)});
        }
        return vRows;
    };
    // Every row is read before the screen takes any of them.
    const auto vReceived = ReadRequests(vRESULT["table0"]);
    const auto vSent = ReadRequests(vRESULT["table2"]);
    std::vector<RecommendRow> vRecommended;
    for (const auto& vRow : vRESULT["table1"].Items()) {
        // The limit counts rows as read, before those with account number 0 are left out, so fewer
        // than 30 may appear.
        if (vRecommended.size() == kFriendRowsMAX) {
            break;
        }
        vRecommended.push_back({JQ_JSONCtrl::GetLONG(vRow, "Account No", 0),
                                JQ_JSONCtrl::Get(vRow, "Nick Name").value_or(std::string()),
                                JQ_JSONCtrl::GetLONG(vRow, "EXP", 0),
                                JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)},
                                JQ_JSONCtrl::GetINT(vRow, "Login Date", 0)});
    }
    const auto& vMarkers = vScreen->a_vMakeGameFriendTabTypeSprite();
    // The active marker tells which tab is in view: index 0 for received requests, 1 for sent
    // ones. The index and both pointers are tested first, so a missing marker reads as not active.
    const auto IsMarked = [&](std::size_t i) {
        return i < vMarkers.size() && vMarkers[i] && vMarkers[i]->GetObject() &&
               vMarkers[i]->GetObject()->IsActiveSelf();
    };
    // Shows one kind of request, then asks for the characters behind it. The menu, request type
    // and tab passed in must belong to the same kind, as they are used side by side.
    const auto ShowRequests = [&](const std::vector<RequestRow>& vRows, JQ_FriendMenuType eMenu,
                                  JQ_FriendListRequestType eType, JQ_MakeFriendTabType eTab) {
        std::vector<int> vGAMEDBs;
        for (const auto& vRow : vRows) {
            vScreen->UpdateSentFriendList(vRow.lFriendID, vRow.strName, vRow.iGameDB, vRow.iLoginDate, eMenu);
            // Several requests from one database lead to a single character list call.
            if (std::find(vGAMEDBs.begin(), vGAMEDBs.end(), vRow.iGameDB) == vGAMEDBs.end()) {
                vGAMEDBs.push_back(vRow.iGameDB);
            }
        }
        vScreen->UpdateReceiveFriendInfo();
        // The rows are already on the screen when this starts, so the replies have entries to
        // complete. With no rows the database list is empty and no request is sent.
        StartRoutine(UpdateFriendInfo(std::move(vGAMEDBs), eType, nullptr));
        if (vRows.empty()) {
            vScreen->UpdateFriendListDefaultCount(eTab);
        }
    };
    // At most one list is shown, and with neither marker active both are left alone, though the
    // recommendations below still go on.
    if (IsMarked(0)) {
        ShowRequests(vReceived, JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_ACCEPT,
                     JQ_FriendListRequestType::req, JQ_MakeFriendTabType::jq_accept);
    } else if (IsMarked(1)) {
        ShowRequests(vSent, JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_REQ, JQ_FriendListRequestType::ack,
                     JQ_MakeFriendTabType::jq_req);
    }
    // A change of request tab reloads only the request list.
    if (vScreen->a_bWaitTabCheck()) {
        // The flag works once: clearing it lets the next load fill the recommendations again.
        vScreen->a_bWaitTabCheck(false);
        return;
    }
    for (const auto& vRow : vRecommended) {
        if (vRow.lAccountNo == 0) {
            continue;
        }
        vScreen->UpdateRecommendationFriendList(vRow.lAccountNo, vRow.strNickName, vRow.lExp, vRow.eClass,
                                                vRow.iLoginDate);
    }
    // Called after all recommendations have been added, and also when there were none.
    vScreen->RecommendationFriendScrollActive();
}

// A light check for the hub: it only counts rows and leaves their content unread.
void JQ_AccountCtrl::OnAPI_BEFOREHAND_LOAD_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(ConnectError(), STEP::API_BEFOREHAND_LOAD_FRIEND);
        return;
    }
    m_eSTEP = STEP::Completed;
    if (auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        // Received and sent requests both count, recommendations do not: an empty "table0" with
        // one row in "table2" gives true. The hub is told false as well, so the notice follows the
        // latest reply either way.
        const bool bPending = (*vRESULT)["table0"].Count() > 0 || (*vRESULT)["table2"].Count() > 0;
        vHub->DoRightTopNotify(JQ_RightTopNotify::Friend, bPending);
    }
}
