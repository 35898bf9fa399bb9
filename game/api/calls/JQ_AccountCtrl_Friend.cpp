// The friend list calls: the friend list, the requests and recommendations, the
// character lists asked once per game database, and the hub's check for requests.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_FriendListRequestType.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";

std::string ConnectError()
{
    return engine::Localization::Get(kConnectErrorKEY);
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_FRIEND_GAME(engine::Shared<engine::Callback> onFinish,
                                                       engine::Shared<engine::Callback> vResponse)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_FRIEND_GAME, nullptr, {vResponse});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_FRIEND_INVITE(engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_FRIEND_INVITE, nullptr, {});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_BEFOREHAND_LOAD_FRIEND()
{
    // The engine entered directly still takes the gate, so this never ends another road.
    co_await LoadFromAPI(STEP::API_BEFOREHAND_LOAD_FRIEND, nullptr, {});
}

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

void JQ_AccountCtrl::OnAPI_FRIEND_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    switch (m_eSTEP) {
    case STEP::API_LOAD_FRIEND_GAME:
        if (!OnAPI_ADD_FRIEND_ITEM(*vRESULT, std::move(vResponse))) {
            return;
        }
        break;
    default:
        // The request lists only feed the friend screen, which shows them itself.
        break;
    }
    m_eSTEP = STEP::Completed;
}

bool JQ_AccountCtrl::OnAPI_ADD_FRIEND_ITEM(const engine::Json& vRESULT,
                                           engine::Shared<engine::Callback> vResponse)
{
    std::vector<engine::Shared<JQ_FriendInfo>> vFriends;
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
    std::vector<int> vGAMEDBs;
    auto vList = engine::Shared<engine::Value::List>::Make();
    for (const auto& vFriend : vFriends) {
        if (std::find(vGAMEDBs.begin(), vGAMEDBs.end(), vFriend->a_iGameDB()) == vGAMEDBs.end()) {
            vGAMEDBs.push_back(vFriend->a_iGameDB());
        }
        vList->push_back(vFriend);
    }
    if (vResponse) {
        vResponse->SetSlot(0, vList->empty() ? engine::Value() : engine::Value(vList));
    }
    // The character lists go on after this road has ended.
    StartRoutine(
        UpdateFriendInfo(std::move(vGAMEDBs), JQ_FriendListRequestType::basic, std::move(vResponse)));
    return true;
}

engine::Routine JQ_AccountCtrl::UpdateFriendInfo(std::vector<int> vGAMEDBs, JQ_FriendListRequestType eType,
                                                 engine::Shared<engine::Callback> onFinish)
{
    for (const int iGameDB : vGAMEDBs) {
        const int iRequestID = ++m_iCharListID;
        m_dicCharList.insert_or_assign(iRequestID, CharListRequest{});
        do {
            m_dicCharList.at(iRequestID).eState = CharListState::Sent;
            auto vHandler =
                ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_FRIENDCHARLIST,
                                engine::Value(), engine::Value(), engine::Value(), onFinish, iRequestID);
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_friendcharlist, vHandler,
                                         {engine::ToText(iGameDB), a_lSerialNO(), static_cast<int>(eType)});
            while (m_dicCharList.at(iRequestID).eState == CharListState::Box) {
                const auto& vBox = m_dicCharList.at(iRequestID).vBox;
                if (!vBox || vBox->IsDestroyed()) {
                    // Closed without a button: as ignore.
                    m_dicCharList.at(iRequestID).eState = CharListState::Done;
                    break;
                }
                co_await engine::NextFrame();
            }
        } while (m_dicCharList.at(iRequestID).eState == CharListState::Retry);
        m_dicCharList.erase(iRequestID);
    }
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_FRIENDCHARLIST(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR, engine::Shared<engine::Callback> onFinish,
                                          int iRequestID)
{
    auto vRequest = m_dicCharList.find(iRequestID);
    if (vRequest == m_dicCharList.end()) {
        return;
    }
    // A damaged row fails the whole reply before any record takes a value from it.
    if (JQ_APIReply::PassesTransport(vRESULT, bERROR) && OnAPI_FRIEND_CHAR_LIST(*vRESULT, onFinish)) {
        vRequest->second.eState = CharListState::Done;
        return;
    }
    // No road carries this request: its box leaves the step alone and resends only it.
    vRequest->second.eState = CharListState::Done;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    EnableScreenInput();
    auto vSelf = SelfAs<JQ_AccountCtrl>();
    auto vBox = vScreen->MessageBox(
        JQ_MBType::TwoButton, ConnectError(), {"text_key_ui_popup_retry", "text_key_ui_ignore"},
        {{ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, RetryFriendCharList, iRequestID)},
         {ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, SkipFriendCharList, iRequestID)}},
        false);
    if (vBox) {
        vRequest->second.eState = CharListState::Box;
        vRequest->second.vBox = vBox;
    }
}

void JQ_AccountCtrl::RetryFriendCharList(int iRequestID)
{
    auto vRequest = m_dicCharList.find(iRequestID);
    if (vRequest != m_dicCharList.end() && vRequest->second.eState == CharListState::Box) {
        vRequest->second.eState = CharListState::Retry;
    }
}

void JQ_AccountCtrl::SkipFriendCharList(int iRequestID)
{
    auto vRequest = m_dicCharList.find(iRequestID);
    if (vRequest != m_dicCharList.end() && vRequest->second.eState == CharListState::Box) {
        vRequest->second.eState = CharListState::Done;
    }
}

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
    if (vResponse) {
        if (auto vList = vResponse->Slot(0).AsList()) {
            for (const auto& vEntry : *vList) {
                if (auto vFriend = vEntry.AsRecord().As<JQ_FriendInfo>()) {
                    vFriends.push_back(std::move(vFriend));
                }
            }
        }
    }
    for (const auto& vRow : vCharRows) {
        for (const auto& vFriend : vFriends) {
            if (vFriend->TryTailDATA(vRow.lFriendNo, vRow.lExp, vRow.eClass)) {
                break;
            }
        }
    }
    return true;
}

void JQ_AccountCtrl::OnAPI_BEFOREHAND_LOAD_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(ConnectError(), STEP::API_BEFOREHAND_LOAD_FRIEND);
        return;
    }
    m_eSTEP = STEP::Completed;
    if (auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        const bool bPending = (*vRESULT)["table0"].Count() > 0 || (*vRESULT)["table2"].Count() > 0;
        vHub->DoRightTopNotify(JQ_RightTopNotify::Friend, bPending);
    }
}

// ---- Calls whose own part is still to come ----

engine::Routine JQ_AccountCtrl::DoAPI_FRIENDFIND(std::string strGameDB, std::string strNickName,
                                                 engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_FRIENDINVITE_GAME(std::uint8_t btAction, std::int64_t lFriendAccNo,
                                                        engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}
