/*
 * Runs the client side of the game's socket sessions, from connect through login to close.
 * CreateSession picks the class for a group, Connect opens the stored address, OnConnect answers
 * with the login request and OnLogin marks the session ready. Received packets go to the current
 * screen and are dropped when there is none or it is of the wrong kind. Requests are filled from
 * the arguments, the account and the session's group state and sent on this session, while object
 * actions go into the current screen's queue. The connect and ready flags link these steps; a
 * close or a leave clears both.
 */
#include "game/net/JQ_Session.h"

#include <utility>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_CHANGEGROUP_REQ.h"
#include "game/net/packets/CS_CHAT_REQ.h"
#include "game/net/packets/CS_FRIEND_REQ.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_REQ.h"
#include "game/net/packets/CS_GUILDMEMBERCON_REQ.h"
#include "game/net/packets/CS_GUILD_REQ.h"
#include "game/net/packets/CS_KICKVOTESTART_REQ.h"
#include "game/net/packets/CS_KICKVOTE_ACK.h"
#include "game/net/packets/CS_KICKVOTE_REQ.h"
#include "game/net/packets/CS_LEAVE_REQ.h"
#include "game/net/packets/CS_LOGIN_REQ.h"
#include "game/net/packets/CS_MONITEMDROP_REQ.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACT_LIST_REQ.h"
#include "game/net/packets/CS_PLUNDERPOINT_REQ.h"
#include "game/net/packets/CS_PLUNDER_REQ.h"
#include "game/net/packets/CS_PROTOCOL.h"
#include "game/net/packets/CS_PVP_REQ.h"
#include "game/net/packets/CS_RAIDSTART_REQ.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_ACK.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_REQ.h"
#include "game/net/packets/CS_RTDUEL_INVITE_REQ.h"
#include "game/net/packets/CS_TERRITORYEND_REQ.h"
#include "game/net/packets/CS_WHISPERDEL_REQ.h"
#include "game/net/packets/CS_WHISPER_REQ.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/social/JQ_FriendItemEventAction.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

Ref<JQ_UIBase> CurrentUI()
{
    return JQ_UIBase::a_vCurrentUI();
}

// The screen is of exactly that class, not one derived from it.
template <class T> bool IsExactly(const Ref<JQ_UIBase>& vUI)
{
    auto vScreen = vUI.TryLock();
    return vScreen && &vScreen->GetClass() == &T::StaticClass();
}

template <class T> Ref<T> ScreenAs(const Ref<JQ_UIBase>& vUI)
{
    return vUI.As<T>();
}

// The login names the plunder guild on the guild screen and in a plunder stage.
bool IsPlunderScreen(const Ref<JQ_UIBase>& vUI)
{
    if (ScreenAs<JQ_GuildUI>(vUI)) {
        return true;
    }
    auto vPlay = ScreenAs<JQ_PlayUI>(vUI);
    return vPlay && vPlay->a_eStageType() == JQ_StageType::plunder;
}

} // namespace

Shared<JQ_Session> JQ_Session::CreateSession(GROUP_TYPE eType)
{
    // A group outside the three cases gives null, so callers must check. The type is stored before
    // the session is handed out because the login, OnClose and OnLoginError branch on it; left at
    // COUNT, the session would not be treated as a game room.
    Shared<JQ_Session> vSession;
    switch (eType) {
    case GROUP_TYPE::GAME_ROOM:
        vSession = Shared<JQ_GameSession>::Make();
        break;
    case GROUP_TYPE::CHAT_CHANNEL:
        vSession = Shared<JQ_ChatSession>::Make();
        break;
    case GROUP_TYPE::CHAT_GUILD:
        vSession = Shared<JQ_GuildSession>::Make();
        break;
    default:
        return nullptr;
    }
    vSession->m_bHostType = W6NetLib::HOST_TYPE::HOST_CLIENT;
    vSession->KeepAlive(m_iSockTimeOUT);
    vSession->m_eType = eType;
    return vSession;
}

Shared<JQ_Session> JQ_Session::Self()
{
    // Works only while a shared pointer owns the session, so it cannot be used from a constructor:
    // shared_from_this throws std::bad_weak_ptr on an object without an owner.
    return Shared<JQ_Session>(std::static_pointer_cast<JQ_Session>(shared_from_this()));
}

// Hooks.

void JQ_Session::OnCS_LEAVE_ACK(Shared<CS_LEAVE_ACK> vMSG) {}

// Empty here and overridden by the game room, so the chat and guild sessions ignore the packet.
void JQ_Session::OnCS_OBJACT_LIST_ACK(Shared<CS_OBJACT_LIST_ACK> vMSG) {}

void JQ_Session::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG) {}

void JQ_Session::OnCS_RTDUEL_INVITE_ACK(Shared<CS_RTDUEL_INVITE_ACK> vMSG)
{
    // An invitation is shown on JQ_SquareUI itself but not on a class derived from it, while the
    // answer below is also taken by derived screens. One handle serves the test and the call, so
    // both mean the same screen.
    const auto vUI = CurrentUI();
    if (IsExactly<JQ_SquareUI>(vUI)) {
        ScreenAs<JQ_SquareUI>(vUI)->ShowRTDuelInviteMsg(std::move(vMSG));
    }
}

void JQ_Session::OnCS_RTDUEL_ANSWER_ACK(Shared<CS_RTDUEL_ANSWER_ACK> vMSG)
{
    if (auto vHub = ScreenAs<JQ_SquareUI>(CurrentUI())) {
        vHub->CompleteRTDuel_ANSWER_MSG(vMSG->btResult);
    }
}

void JQ_Session::OnCS_KICKVOTESTART_ACK(Shared<CS_KICKVOTESTART_ACK> vMSG)
{
    auto vPlay = ScreenAs<JQ_PlayUI>(CurrentUI());
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (vPanel) {
        vPanel->StartKickVote(std::move(vMSG));
    }
}

void JQ_Session::OnCS_KICKVOTE_ACK(Shared<CS_KICKVOTE_ACK> vMSG)
{
    auto vPlay = ScreenAs<JQ_PlayUI>(CurrentUI());
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vKickVote = vPanel ? vPanel->a_vKickVoteCtrl() : nullptr;
    if (!vKickVote) {
        return;
    }
    // The vote is closed on either outcome, before the result is told.
    vKickVote->GetObject()->SetActive(false);
    vKickVote->ResetUI();
    if (!vMSG->bAgree) {
        vPanel->KickFailMessage(vMSG->lTarget);
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Only the client whose own serial number is the target marks itself as kicked and opens the
    // exit window; for the others a passed vote ends with the closed control.
    if (vAccount && vMSG->lTarget == vAccount->a_lSerialNO()) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->a_bKickState(true);
        }
        vPlay->ShowExitResultWindow(true);
    }
}

void JQ_Session::OnCS_PVP_ACK(Shared<CS_PVP_ACK> vMSG)
{
    const auto vUI = CurrentUI();
    if (IsExactly<JQ_SquareUI>(vUI)) {
        // The branches exclude each other, so the message is moved at most once. Other screens,
        // derived classes included, drop it.
        ScreenAs<JQ_SquareUI>(vUI)->ArenaMatchingResult(std::move(vMSG));
    } else if (IsExactly<JQ_PlayUI>(vUI)) {
        ScreenAs<JQ_PlayUI>(vUI)->ArenaMatchResult(std::move(vMSG));
    }
}

void JQ_Session::OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_MONITEMDROP_ACK(std::move(vMSG));
    }
}

void JQ_Session::OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_MONSPAWN_ACK(std::move(vMSG));
    }
}

void JQ_Session::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_BOSSSPAWN_ACK(std::move(vMSG));
    }
}

void JQ_Session::OnCS_MAINTAIN_ACK(Shared<CS_MAINTAIN_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_MAINTAIN_ACK(Self(), std::move(vMSG));
    }
}

void JQ_Session::OnCS_GAMEROOMLIST_ACK(Shared<CS_GAMEROOMLIST_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_GAMEROOMLIST_ACK(Self(), std::move(vMSG));
    }
}

// Senders.

void JQ_Session::SendCS_OBJACTION(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, Shared<W6NetLib::CBody> vCC)
{
    // Nothing goes out on this session here. Without a screen MakeObjAction does not run either,
    // so a dropped action does not use up a sequence number.
    if (auto vUI = CurrentUI()) {
        vUI->AddCS_OBJACTION(MakeObjAction(eObjTYPE, lObjID, std::move(vCC)));
    }
}

void JQ_Session::SendCS_BROADCASTING(std::int64_t lTargetID, Shared<W6NetLib::CBody> vCC)
{
    CS_BROADCASTING vMSG(std::move(vCC));
    if (lTargetID > 0) {
        vMSG.SetTarget(lTargetID);
    }
    vMSG.Send(*this);
}

void JQ_Session::SendCS_LEAVE_REQ()
{
    // The request has to be sent before ShutDown, while the connection is still there. Clearing
    // the flags at once lets TryConnect connect again without waiting for OnClose.
    CS_LEAVE_REQ vMSG;
    vMSG.nGroupID = m_iPrevGroupID;
    vMSG.Send(*this);
    ShutDown(false);
    m_bConnect = false;
    m_bReady = false;
}

void JQ_Session::SendCS_LOGIN_REQ(std::int64_t lSeqNo)
{
    CS_LOGIN_REQ vMSG;
    // Without an account the name and user id keep the packet's defaults, and the request is still
    // sent.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vMSG.strName = vAccount->a_strNickName();
        vMSG.lUserID = vAccount->a_lSerialNO();
    }
    vMSG.nGroupID = m_iGroupID;
    vMSG.nMapID = m_iMapID;
    vMSG.eType = m_eType;
    vMSG.nCSVersion = W6NetCommon::Constants::CS_VERSION;
    vMSG.lSeqNo = lSeqNo;
    const auto vUI = CurrentUI();
    if (IsPlunderScreen(vUI)) {
        if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
            // The guild id travels as 32 bits.
            vMSG.nTerriGuildID = static_cast<int>(static_cast<std::uint32_t>(vAccount->a_lPlunderGuildID()));
        }
    }
    if (m_eType == GROUP_TYPE::GAME_ROOM) {
        auto vPlay = ScreenAs<JQ_PlayUI>(vUI);
        vMSG.bGameStarted = vPlay && vPlay->a_bGameStarted();
    }
    vMSG.Send(*this);
}

void JQ_Session::SendCS_REALTIMERAIDSTART_REQ()
{
    CS_RAIDSTART_REQ().Send(*this);
}

void JQ_Session::SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID)
{
    CS_PLUNDER_REQ vMSG;
    vMSG.iMapID = iMapID;
    vMSG.iGuildNo = iTerriGuildID;
    vMSG.Send(*this);
}

// Does nothing for the chat sessions; the game room overrides it with a real request.
void JQ_Session::SendCS_OBJACT_LIST_REQ() {}

void JQ_Session::SendCS_CHAT_REQ(GROUP_TYPE eType, std::string strChat, SHOW_TYPE eShowType,
                                 std::uint8_t btGuild)
{
    CS_CHAT_REQ vMSG;
    vMSG.eType = eType;
    vMSG.strChat = std::move(strChat);
    vMSG.eShowType = eShowType;
    vMSG.btGuild = btGuild;
    // The unit id is that of the main character on an MMO screen; on other screens, or while there
    // is no character, it is 0.
    auto vMMO = ScreenAs<JQ_UIBaseMMO>(CurrentUI());
    auto vMainChar = vMMO ? vMMO->a_vMainChar() : nullptr;
    vMSG.lUnitID = vMainChar ? vMainChar->a_lUnitID() : 0;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_PVP_REQ(int nMapID, std::int64_t lTargetID, int iArenaSerialNo)
{
    CS_PVP_REQ vMSG;
    vMSG.lTargetID = lTargetID;
    vMSG.nMapID = nMapID;
    vMSG.iArenaSerialNo = iArenaSerialNo;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_CHANGEGROUP_REQ(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    CS_CHANGEGROUP_REQ vMSG;
    vMSG.nGroup = nGroupID;
    vMSG.nMapID = nMapID;
    vMSG.lTargetID = lTargetID;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_GUILD_REQ(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                  std::string strName)
{
    CS_GUILD_REQ vMSG;
    vMSG.btAction = btAction;
    vMSG.lTarget = lTarget;
    vMSG.iValue = iValue;
    vMSG.strName = std::move(strName);
    vMSG.Send(*this);
}

void JQ_Session::SendCS_RTDUEL_INVITE_REQ(std::int64_t lTargetID)
{
    CS_RTDUEL_INVITE_REQ vMSG;
    vMSG.lTargetID = lTargetID;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_RTDUEL_ANSWER_REQ(std::uint8_t btResult, std::int64_t lTargetID, int iMapID)
{
    CS_RTDUEL_ANSWER_REQ vMSG;
    vMSG.btResult = btResult;
    vMSG.lInvitorID = lTargetID;
    vMSG.nMapID = iMapID;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_KICKVOTESTART_REQ(std::int64_t lTargetID)
{
    CS_KICKVOTESTART_REQ vMSG;
    vMSG.lTargetID = lTargetID;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_KICKVOTE_REQ(bool bAgree)
{
    CS_KICKVOTE_REQ vMSG;
    vMSG.bAgree = bAgree;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_TERRITORYEND_REQ(int nGroupID, int nTerriGuildID, std::int64_t lAttacker,
                                         std::int64_t lDefender, std::uint8_t btTerritoryID)
{
    CS_TERRITORYEND_REQ vMSG;
    vMSG.nGroupID = nGroupID;
    vMSG.nTerriGuildID = nTerriGuildID;
    vMSG.lAttacker = lAttacker;
    vMSG.lDefender = lDefender;
    vMSG.btTerritoryID = btTerritoryID;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_WHISPER_REQ(std::int64_t lTarget, std::string strText)
{
    CS_WHISPER_REQ vMSG;
    vMSG.lTarget = lTarget;
    vMSG.strText = std::move(strText);
    vMSG.Send(*this);
}

void JQ_Session::SendCS_WHISPERDEL_REQ(std::int64_t lTarget)
{
    CS_WHISPERDEL_REQ vMSG;
    vMSG.lTarget = lTarget;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_GUILDBATTLEINFO_REQ()
{
    CS_GUILDBATTLEINFO_REQ().Send(*this);
}

void JQ_Session::SendCS_MONITEMDROP_REQ(int iSpawnID, std::vector<std::int64_t> lstUserID)
{
    CS_MONITEMDROP_REQ vMSG;
    vMSG.iSpawnID = iSpawnID;
    vMSG.lstUserID = std::move(lstUserID);
    vMSG.Send(*this);
}

// Five parameters are plain ints, so a swapped pair still compiles. OnCS_TERRITORYEND_ACK passes 0
// for iPlunderPoint and its attacker flag for bWin.
void JQ_Session::SendCS_PLUNDERPOINT_REQ(std::int64_t lAccountNo, int iPoint, int iPlunderPoint, int iGuildNo,
                                         int iBattlePoint, bool bWin, int iDefGuildNo)
{
    CS_PLUNDERPOINT_REQ vMSG;
    vMSG.lAccountNo = lAccountNo;
    vMSG.iPoint = iPoint;
    vMSG.iPlunderPoint = iPlunderPoint;
    vMSG.iGuildNo = iGuildNo;
    vMSG.iBattlePoint = iBattlePoint;
    vMSG.iDefGuildNo = iDefGuildNo;
    vMSG.btWin = bWin ? 1 : 0;
    vMSG.Send(*this);
}

void JQ_Session::SendCS_GUILDMEMBERCON_REQ(std::vector<int> vGuildNUMBERs)
{
    CS_GUILDMEMBERCON_REQ vMSG;
    vMSG.iGuild = std::move(vGuildNUMBERs);
    vMSG.Send(*this);
}

void JQ_Session::SendCS_FRIEND_REQ(JQ_FriendItemEventAction eEventType, std::int64_t lTarget)
{
    CS_FRIEND_REQ vMSG;
    vMSG.btType = static_cast<std::uint8_t>(eEventType);
    vMSG.lTargetID = lTarget;
    vMSG.Send(*this);
}

// Connection and login.

void JQ_Session::SetConnectionInfo(std::string strIP, int iPort)
{
    // Address and port are taken together or not at all, so a bad port cannot leave a new address
    // beside an old port. An open connection is not touched; the pair counts from the next
    // Connect.
    if (strIP.empty() || iPort <= 0) {
        return;
    }
    m_strIP = std::move(strIP);
    m_iPort = iPort;
}

void JQ_Session::TryConnect()
{
    // The call is virtual, so a game or guild session can still decline; m_bConnect then stays
    // false and a later TryConnect asks again.
    if (!m_bConnect) {
        Connect();
    }
}

void JQ_Session::Connect()
{
    // There is no guard against a second call here; TryConnect holds it. The flag is set once the
    // attempt has started, not when it succeeds, so TryConnect does nothing in the meantime.
    // Readiness waits for OnLogin.
    CSessionHost::Connect(m_strIP, m_iPort);
    m_bConnect = true;
    m_bReady = false;
}

void JQ_Session::OnConnect(std::int64_t lSeqNo)
{
    SendCS_LOGIN_REQ(lSeqNo);
}

SOCK_ERROR JQ_Session::OnClose()
{
    auto eError = GetSockError();
    // The pause flag serves one close and is cleared whatever the reason was. Only SELF is
    // rewritten, to HOST_CLOSED; another error is returned as it is.
    if (m_bCloseForPauseAPP) {
        m_bCloseForPauseAPP = false;
        if (eError == SOCK_ERROR::SELF) {
            eError = SOCK_ERROR::HOST_CLOSED;
        }
    }
    // The state is reset before the screen hears of the close, so a screen that looks at the
    // session in OnSessionClose finds it idle. Chat and guild sessions close without telling the
    // screen.
    m_iPrevGroupID = 0;
    m_bConnect = false;
    m_bReady = false;
    Disconnected();
    if (m_eType == GROUP_TYPE::GAME_ROOM) {
        if (auto vUI = CurrentUI()) {
            vUI->OnSessionClose(Self(), eError);
        }
    }
    return eError;
}

void JQ_Session::OnLogin(int iGroupID, std::uint8_t btTEAM)
{
    const auto vUI = CurrentUI();
    // A game room login on the guild screen itself does not record its group, so a later leave
    // request names the group recorded before, or 0 if a close came since.
    if (m_eType != GROUP_TYPE::GAME_ROOM || !IsExactly<JQ_GuildUI>(vUI)) {
        m_iPrevGroupID = iGroupID;
    }
    m_iGroupID = iGroupID;
    m_bReady = true;
    m_btTeam = btTEAM;
    m_iDelayConnect = 0;
    // Told last, so the screen finds the group, team and ready flag already in place.
    if (m_eType == GROUP_TYPE::GAME_ROOM && vUI) {
        vUI->OnSessionLogin(Self());
    }
}

void JQ_Session::OnLoginError(int nError)
{
    constexpr int kLoginErrorOtherDevice = 5;
    constexpr int kLoginErrorVersion = 6;
    // These two errors reach the screen from any session, other errors only from the game room. A
    // chat session with error 3 shuts down without the screen being told, while error 5 there is
    // passed on.
    const bool bEveryone = nError == kLoginErrorOtherDevice || nError == kLoginErrorVersion;
    if (bEveryone || m_eType == GROUP_TYPE::GAME_ROOM) {
        if (auto vUI = CurrentUI()) {
            vUI->OnSessionLoginError(nError);
        }
    }
    ShutDown(true);
}

bool JQ_Session::IsReady()
{
    return m_bReady;
}

Shared<CS_OBJACTION> JQ_Session::MakeObjAction(JQ_NetOBJType eObjTYPE, std::int64_t lObjID,
                                               Shared<W6NetLib::CBody> vCC)
{
    // The new number is stored before the packet is built, so the object's next action counts on
    // from it: after 7 this one gets 8 and the next 9. The count is kept by object type and id in
    // the network controller, not in the session.
    const int nSeq = JQ_NetworkCtrl::GetNetSEQ(eObjTYPE, lObjID) + 1;
    JQ_NetworkCtrl::ResetNetSEQ(eObjTYPE, lObjID, nSeq);
    auto vMSG = Shared<CS_OBJACTION>::Make(std::move(vCC));
    vMSG->SetObj(static_cast<std::uint8_t>(eObjTYPE), lObjID, nSeq);
    return vMSG;
}

// The game room.

void JQ_GameSession::OnCS_LEAVE_ACK(Shared<CS_LEAVE_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_LEAVE_ACK(Self(), std::move(vMSG));
    }
}

void JQ_GameSession::OnCS_OBJACT_LIST_ACK(Shared<CS_OBJACT_LIST_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_OBJACT_LIST_ACK(Self(), std::move(vMSG));
    }
}

void JQ_GameSession::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnCS_DEFEND_ACK(Self(), std::move(vMSG));
    }
}

void JQ_GameSession::SendCS_OBJACT_LIST_REQ()
{
    CS_OBJACT_LIST_REQ().Send(*this);
}

void JQ_GameSession::Connect()
{
    // When the network is not in use the call returns without setting m_bConnect, so the session
    // stays idle.
    if (JQ_UIBase::a_bCanUseNET()) {
        JQ_Session::Connect();
    }
}

bool JQ_GameSession::IsReady()
{
    // Without network use the room counts as ready, so code that waits for it is not held up by a
    // login that will not come.
    return !JQ_UIBase::a_bCanUseNET() || m_bReady;
}

// The guild chat.

void JQ_GuildSession::Connect()
{
    if (m_iGroupID != 0) {
        JQ_Session::Connect();
    }
}

bool JQ_GuildSession::IsReady()
{
    // Mirrors Connect: with group 0 no login is started, so the session reports ready at once;
    // with a group such as 12 it waits for OnLogin.
    return m_iGroupID == 0 || m_bReady;
}
