// The friend action calls: requests and their answers, friendship points and deletions,
// the find by nickname, and the raid notice.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_API.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_FriendItemEventAction.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Sends the friend calls through the account's step loader and turns their replies into notices,
// friendship points and callback runs. The reply handlers of the four calls check the transport,
// offer a retry of their own step when it fails, and otherwise pass the body to
// OnAPI_FRIEND_RESULT. The handlers that take a parsed reply look up the screen that is current
// when the reply arrives, so a screen changed in the meantime alters what is shown or dropped. A
// find can go out a second time as a side request listed in m_dicSideRequests, and its answer
// comes back through OnAPI_FINDFRIEND_AGAIN into the same find handler.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kNotFoundKEY = "text_key_not_found_friend";
constexpr const char* kAlreadySentKEY = "text_key_ui_already_send_friend";

// A one-button notice of the current screen.
void ShowNotice(const char* strKEY)
{
    // Without a current screen the notice is dropped and the caller is not told.
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                            true);
    }
}

// Whether the current screen's popup root already holds a message box.
bool IsBoxOpen()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& vRoot = vScreen ? vScreen->a_vPopupUIs() : nullptr;
    if (!vRoot) {
        // No screen or no popup root counts as no box open, so callers go on to ShowNotice.
        return false;
    }
    for (const auto& vChild : vRoot->Children()) {
        if (vChild && vChild->GetComponentInChildren<JQ_MessageBoxCtrl>(true)) {
            return true;
        }
    }
    return false;
}

// The request boxes of a screen without the friend screen.
void ShowRequestResultBox(int iResult)
{
    // Only -103 and -100 give way to a box that is already up; -102 and 0 ask for theirs
    // regardless. A code without a case, such as the -1 read for a missing Result, shows nothing.
    switch (iResult) {
    case -103:
        if (!IsBoxOpen()) {
            ShowNotice("text_key_already_friend");
        }
        break;
    case -102:
        ShowNotice("text_key_target_have_limit_friend");
        break;
    case -100:
        if (!IsBoxOpen()) {
            ShowNotice(kAlreadySentKEY);
        }
        break;
    case 0:
        ShowNotice("text_key_complete_invite_friend");
        break;
    default:
        break;
    }
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_FRIENDINVITE_GAME(std::uint8_t btAction, std::int64_t lFriendAccNo,
                                                        engine::Shared<engine::Callback> onFinish)
{
    // onFinish is the reply's response callback: it runs only for a reply that says so.
    co_await LoadStepFromAPI(STEP::API_FRIENDINVITE_GAME, nullptr, {btAction, lFriendAccNo, onFinish});
}

engine::Routine JQ_AccountCtrl::DoAPI_FRIEND(std::uint8_t btAction, std::uint8_t btType,
                                             std::int64_t lFriendID, std::uint8_t btFriendType,
                                             std::string strFriendSnsID,
                                             engine::Shared<engine::Callback> onResponse,
                                             engine::Shared<engine::Callback> onFinish)
{
    // The two callbacks part here. onResponse travels with the parameters and comes back to
    // OnAPI_FRIEND as vResponse, to be run or not according to the reply.
    co_await LoadStepFromAPI(
        STEP::API_FRIEND, nullptr,
        {btAction, btType, lFriendID, btFriendType, EscapeUserText(strFriendSnsID), onResponse});
    // Runs once the await returns, without a look at the result, so onFinish must not take the
    // action as done.
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_FRIENDFIND(std::string strGameDB, std::string strNickName,
                                                 engine::Shared<engine::Callback> onFinish)
{
    // Remembers which database was asked, so that the reply can be compared with it. Text that is
    // no number is kept as 0 and the find still goes out with the text as given.
    m_iFriendFindGameDB = engine::TryParseInt(strGameDB).value_or(0);
    // strGameDB is moved away here, so the parse above has to stay first.
    co_await LoadStepFromAPI(STEP::API_FRIENDFIND, nullptr,
                             {std::move(strGameDB), EscapeUserText(strNickName)});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_FRIEND_RAID(std::int64_t lFriendNo,
                                                  engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_FRIENDRAID, nullptr, {lFriendNo});
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_FRIENDINVITE_GAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    // The step given to the retry has to be the one this handler serves, since that is the call
    // the player would be offered again. The return leaves the reply unread.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_FRIENDINVITE_GAME);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), std::move(vResponse));
}

void JQ_AccountCtrl::OnAPI_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                  engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_FRIEND);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), std::move(vResponse));
}

void JQ_AccountCtrl::OnAPI_FRIENDFIND(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_FRIENDFIND);
        return;
    }
    // A find carries no response callback, hence the nullptr; its caller is told through onFinish
    // in DoAPI_FRIENDFIND.
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), nullptr);
}

void JQ_AccountCtrl::OnAPI_FRIENDRAID(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_FRIENDRAID);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), nullptr);
}

void JQ_AccountCtrl::OnAPI_SENTINVITE(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse)
{
    const auto& vRow = vRESULT["table0"][0];
    // A missing Result reads as -1, not 0, so a reply without one is not taken for a sent request.
    const int iResult = JQ_JSONCtrl::GetINT(vRow, "Result", -1);
    const auto btAction = JQ_JSONCtrl::GetBYTE(vRow, "btAction", 0);
    const auto lTarget = JQ_JSONCtrl::GetLONG(vRow, "lTarget", 0);
    // The other player's client hears of it now, or never.
    if (auto vSession = iResult == 0 ? CheckSession(GROUP_TYPE::CHAT_CHANNEL) : nullptr) {
        // Sent before any screen is looked at, so the other player is told even when this player
        // has moved to a screen that shows nothing. The action is the one the reply names, not one
        // remembered from the call.
        vSession->SendCS_FRIEND_REQ(JQ_FriendItemEventAction{btAction}, lTarget);
    }
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (auto vHub = vScreen.As<JQ_SquareUI>()) {
        // In the hub without its friend screen there is no row to update: the player gets the
        // plain box and vResponse is not run.
        if (!vHub->a_vFriendScreen()) {
            ShowRequestResultBox(iResult);
            return;
        }
        switch (iResult) {
        case -103:
            ShowNotice("text_key_already_friend");
            break;
        case -102:
            ShowNotice("text_key_target_have_limit_friend");
            break;
        case -101:
            ShowNotice("text_key_have_limit_friend");
            break;
        case -100:
            // A box that is already up skips the callback as well as the notice.
            if (IsBoxOpen()) {
                break;
            }
            // The request is gone already: the screen only drops the row.
            if (vResponse) {
                // The callback takes its arguments from its slots, so the flag must be in place
                // before it runs. Case 0 runs the same callback with slot 3 as the caller left it,
                // which is how the two outcomes differ for the screen.
                vResponse->SetSlot(3, true);
                ExecDelegate(vResponse);
            }
            ShowNotice(kAlreadySentKEY);
            break;
        case 0:
            ExecDelegate(vResponse);
            // A request sent from the players' list says it went; an answer to one
            // shows itself as its row leaves.
            if (JQ_FriendItemEventAction{btAction} == JQ_FriendItemEventAction::Req) {
                ShowNotice("text_key_complete_invite_friend");
            }
            break;
        default:
            break;
        }
        return;
    }
    // The guild screen gets the same boxes as the hub without a friend screen. On other screens
    // the result passes in silence.
    if (vScreen.As<JQ_GuildUI>()) {
        ShowRequestResultBox(iResult);
    }
}

void JQ_AccountCtrl::OnAPI_UPDATE_FRIEND(const engine::Json& vRESULT,
                                         engine::Shared<engine::Callback> vResponse)
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vScreen = vHub ? vHub->a_vFriendScreen() : nullptr;
    // Everything below works on the hub's friend screen, so the reply ends here once the player
    // has left it.
    if (!vScreen) {
        return;
    }
    for (const auto& vRow : vRESULT["table0"].Items()) {
        const int iResult = JQ_JSONCtrl::GetINT(vRow, "Result", -1);
        // Done before the result is looked at, so a refused row also brings the server's point
        // balance with it.
        SetResources(JQ_ResourceType::friendship, JQ_JSONCtrl::GetINT(vRow, "Heart Point", 0));
        // Shared by the results 0 and -101. It captures by reference and reads this row's iResult,
        // so it must not be kept beyond the current pass of the loop.
        const auto Accepted = [&] {
            if (vResponse) {
                // A point's row takes the row's result, so it counts only what the server
                // accepted; the delete's row callback has slots of its own.
                if (vResponse->SlotCount() == 1) {
                    // The slot receives 0 for an accepted row or -101 for one already sent, since
                    // no other result calls Accepted.
                    vResponse->SetSlot(0, iResult);
                }
                ExecDelegate(vResponse);
            } else {
                vScreen->SelectSendFriendShip();
            }
        };
        switch (iResult) {
        case 0:
            Accepted();
            break;
        case -101:
            // Later rows of the same refusal meet this box and show nothing more.
            if (IsBoxOpen()) {
                break;
            }
            // Runs before the notice opens. With three rows of -101 and no box up, the first runs
            // the callback with -101 and opens the box; the second and third find it and leave
            // without running the callback.
            Accepted();
            ShowNotice(kAlreadySentKEY);
            break;
        case -100:
            ShowNotice(kNotFoundKEY);
            break;
        case -102:
            ShowNotice("text_key_Limit_delete_oneday_friend");
            break;
        case -103:
            ShowNotice("text_key_impossible_delete_friend_date");
            break;
        default:
            break;
        }
    }
}

void JQ_AccountCtrl::OnAPI_FINDFRIEND(const engine::Json& vRESULT, int iAskedGameDB, bool bRepeated)
{
    const auto& vRow = vRESULT["table0"][0];
    const auto lAccountNo = JQ_JSONCtrl::GetLONG(vRow, "Account No", 0);
    // An account number of 0, which is also what a missing field reads as, means that nobody was
    // found.
    if (lAccountNo == 0) {
        ShowNotice(kNotFoundKEY);
        return;
    }
    const int iGameDB = JQ_JSONCtrl::GetBYTE(vRow, m_strGameDBKEY, 0);
    // bRepeated limits the search to one redirect. Asked on 1 with a row naming 3, the find goes
    // out again for "03" and its answer arrives here with iAskedGameDB 3 and bRepeated true. That
    // answer is then used whatever database it names, so two servers pointing at each other cannot
    // keep the search going.
    if (iGameDB != iAskedGameDB && !bRepeated) {
        // The player lives on another database: asked once more there, beside the road,
        // whose step the first reply has ended.
        auto vSelf = SelfAs<JQ_AccountCtrl>();
        // The reply does not bring back the typed name, so it is read from JQ_GameMGR, which must
        // still hold this search's name when the first reply comes in.
        StartRoutine(ExecSideRequest(
            JQ_API::jq_friendfind,
            {engine::Format("{0:D2}", iGameDB), EscapeUserText(JQ_GameMGR::a_strFindTargetName())},
            [vSelf, iGameDB](int iRequestID) {
                // The three empty values are the places of the reply, error flag and error text;
                // iGameDB and the request's ID are fixed now and follow them. The lambda copies
                // what it needs because this method returns while the request is still running.
                return ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_FINDFRIEND_AGAIN, engine::Value(),
                                       engine::Value(), engine::Value(), iGameDB, iRequestID);
            }));
        return;
    }
    const auto lExp = JQ_JSONCtrl::GetLONG(vRow, "EXP", 0);
    const JQ_ClassType eClass{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)};
    const int iLoginDate = JQ_JSONCtrl::GetINT(vRow, "Login Date", 0);
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    // A chat controller on the current screen takes the result first, and the menus below then get
    // nothing.
    if (auto vChat = vScreen->a_vChattingCTRL()) {
        vChat->OnFindTargetResult(lAccountNo, lExp, eClass, iLoginDate);
        return;
    }
    auto vHub = vScreen.As<JQ_SquareUI>();
    auto vTopMenu = vHub ? vHub->a_vTopMenu() : nullptr;
    if (!vTopMenu) {
        return;
    }
    // The same hit serves two purposes, told apart by the open menu: the information menus go
    // straight on to adding the player, while the friend menu lists the hit and leaves the choice
    // to the player.
    switch (vTopMenu->a_eMenuType()) {
    case JQ_MenuStyle::UserInfo:
    case JQ_MenuStyle::FriendInfoClose:
    case JQ_MenuStyle::RaidDungeonClose:
    case JQ_MenuStyle::ArenaUserDetialInfo:
    case JQ_MenuStyle::RankingInfoClose:
        vHub->AddFriend(lAccountNo);
        break;
    case JQ_MenuStyle::Friend:
        if (auto vFriendScreen = vHub->a_vFriendScreen()) {
            // The result is filled in before the scroll is switched on. This path alone passes the
            // database on, and after a redirect it is the one the repeat named.
            vFriendScreen->UpdateFindFriendResult(lAccountNo, lExp, eClass, iLoginDate, iGameDB);
            vFriendScreen->RecommendationFriendScrollActive();
        }
        break;
    default:
        break;
    }
}

void JQ_AccountCtrl::OnAPI_FINDFRIEND_AGAIN(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR, int iAskedGameDB, int iRequestID)
{
    // An ID no longer listed belongs to a request that has already ended, so its late or second
    // reply is dropped.
    if (m_dicSideRequests.find(iRequestID) == m_dicSideRequests.end()) {
        return;
    }
    // The repeat is checked like the first reply; its failure box resends only it.
    const bool bGood =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) &&
        JQ_APIReply::ReadRows("friend find", [&] { OnAPI_FINDFRIEND(*vRESULT, iAskedGameDB, true); });
    // Gets true only when both the transport and the reading of the rows succeeded. The transport
    // check stands first so that vRESULT is not dereferenced before it has passed.
    EndSideRequest(iRequestID, bGood);
}
