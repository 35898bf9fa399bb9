// The controller's machinery: the sessions, the packet queue and its dispatch, the
// login order, close handling and the object sequence numbers.

#include "game/net/JQ_NetworkCtrl.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"

#include <deque>
#include <mutex>
#include <utility>

#include "game/net/JQ_Session.h"
#include "game/net/lib/CPacket.h"
#include "game/net/lib/CSession.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/lib/Crypt.h"
#include "game/net/lib/LOCAL_EVENT.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BATTLESCHEDULE_ACK.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_CHANGEGROUP_ACK.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/CS_DEFENDLIST_ACK.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_ACK.h"
#include "game/net/packets/CS_FRIENDINVITE_ACK.h"
#include "game/net/packets/CS_FRIEND_ACK.h"
#include "game/net/packets/CS_GAMEROOMLIST_ACK.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/net/packets/CS_GUILDMEMBERCON_ACK.h"
#include "game/net/packets/CS_GUILD_ACK.h"
#include "game/net/packets/CS_KICKVOTESTART_ACK.h"
#include "game/net/packets/CS_KICKVOTE_ACK.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_LOGIN_ACK.h"
#include "game/net/packets/CS_MAINTAIN_ACK.h"
#include "game/net/packets/CS_MONITEMDROP_ACK.h"
#include "game/net/packets/CS_MONSPAWN_ACK.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "game/net/packets/CS_OBJACT_LIST_ACK.h"
#include "game/net/packets/CS_PLUNDERPOINT_ACK.h"
#include "game/net/packets/CS_PLUNDERRESULT_ACK.h"
#include "game/net/packets/CS_PLUNDERREWARD_ACK.h"
#include "game/net/packets/CS_PLUNDER_ACK.h"
#include "game/net/packets/CS_PROTOCOL.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_RAIDHOST_ACK.h"
#include "game/net/packets/CS_RAIDSTART_ACK.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_ACK.h"
#include "game/net/packets/CS_RTDUEL_INVITE_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_TERRITORYEND_ACK.h"
#include "game/net/packets/CS_TERRITORYREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"
#include "game/net/packets/CS_WHISPER_ACK.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_NetworkCtrl)

// Shared with the library's callback, which may still run while the controller goes.
struct JQ_NetworkCtrl::PacketQueue {
    // Guards the packets and the flag. Push takes it for a single packet, OnFrame for the whole
    // pass.
    std::mutex lock;
    std::deque<W6NetLib::CPacket> packets;
    // The queue overflowed: every group is left on the next drain.
    bool bLeaveAll = false;

    void Push(W6NetLib::CPacket vMSG);
};

// One map per object type, from the object id to the newest number seen. The maps are static, so
// they outlive a controller and keep their numbers until ClearNetSEQ.
std::array<std::unordered_map<std::int64_t, int>, 6> JQ_NetworkCtrl::m_dicNetSEQ;

namespace {

constexpr short kConnectEvent = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_CONNECT);
constexpr short kCloseEvent = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_CLOSE);
constexpr int kChatRetrySeconds = 10;
// These two login results close every session; any other nonzero result only goes to the session's
// hook.
constexpr int kLoginErrorOtherDevice = 5;
constexpr int kLoginErrorVersion = 6;

bool IsConnectionEvent(const W6NetLib::CPacket& vMSG)
{
    const short wID = vMSG.GetID();
    return wID == kConnectEvent || wID == kCloseEvent;
}

// The body starts behind the header and the pre-data items.
void SkipToBody(W6NetLib::CPacket& vMSG)
{
    // The rewind makes the result independent of what was read before, as when OnCS_OBJACTION has
    // already taken the object from the same packet.
    vMSG.Rewind(W6NetLib::CPacket::m_wHeaderSize);
    if (vMSG.GetPreDataCount() > 0) {
        vMSG.ReadPreData();
    }
}

template <class T> Shared<T> ReadBody(W6NetLib::CPacket& vMSG)
{
    auto vBody = Shared<T>::Make();
    SkipToBody(vMSG);
    vMSG.Read(*vBody);
    return vBody;
}

Shared<JQ_Session> SessionOf(const std::shared_ptr<W6NetLib::CSessionHost>& vHost)
{
    // The cast gives null for an empty host and for one that is not a JQ_Session, so the handlers
    // test the session before they use it.
    return Shared<JQ_Session>(std::dynamic_pointer_cast<JQ_Session>(vHost));
}

int SeqIndex(JQ_NetOBJType eObjTYPE)
{
    // The type may come from a byte in a packet. One at or past Count has no map and gives -1,
    // which ResetNetSEQ ignores and GetNetSEQ answers with 0.
    const int iType = static_cast<int>(eObjTYPE);
    return iType < static_cast<int>(JQ_NetOBJType::Count) ? iType : -1;
}

} // namespace

// Creation and the frame.

void JQ_NetworkCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    // The scrambling tables are a deployment setting shared with the server.
    if (!W6NetLib::Crypt::HasKeys() && engine::Settings::IsLoaded()) {
        const auto vKeys = W6NetLib::Crypt::LoadKeys(engine::Settings::Document());
        // A failure is only logged, and the queue and the sessions are still set up.
        if (!vKeys) {
            engine::Log::Error("JQ_NetworkCtrl", "no scrambling tables: " + vKeys.Error());
        }
    }
    // The queue comes first, because the callback below captures it and packets may come in from
    // then on.
    m_vMSGs = std::make_shared<PacketQueue>();
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        // The group's number is its index in m_vHOSTs, which is how GetHost finds it; COUNT gets
        // no session.
        m_vHOSTs[static_cast<std::size_t>(eType)] = JQ_Session::CreateSession(eType);
    }
    // The callback holds the queue, never the controller, so a late packet is harmless.
    W6NetLib::CSession::SetEventCallback(
        [vQueue = m_vMSGs](W6NetLib::CPacket vMSG) { vQueue->Push(std::move(vMSG)); });
}

void JQ_NetworkCtrl::PacketQueue::Push(W6NetLib::CPacket vMSG)
{
    std::lock_guard guard(lock);
    if (static_cast<int>(packets.size()) <= kMaxQueued) {
        packets.push_back(std::move(vMSG));
        return;
    }
    // Leaving touches the sessions, which belong to the main thread; connection events
    // stay, so that every close is still handled.
    bLeaveAll = true;
    // Erasing keeps the order of what remains, so a connect queued before a close is still handled
    // first.
    std::erase_if(packets, [](const W6NetLib::CPacket& vQueued) { return !IsConnectionEvent(vQueued); });
    if (IsConnectionEvent(vMSG)) {
        packets.push_back(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnSESSION_MSG(W6NetLib::CPacket vMSG)
{
    m_vMSGs->Push(std::move(vMSG));
}

void JQ_NetworkCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // With no current screen the packets stay queued and the overflow flag stays set, until a
    // frame that has one.
    if (!JQ_UIBase::a_vCurrentUI()) {
        return;
    }
    std::lock_guard lock(m_vMSGs->lock);
    if (m_vMSGs->bLeaveAll) {
        // The leave requests go out before the connection events that outlived the overflow are
        // handled, and the flag is cleared first so that one overflow leaves once.
        m_vMSGs->bLeaveAll = false;
        LeaveAfterOverflow();
    }
    // Each packet leaves the queue before its handler runs: a handler that fails ends
    // the pass, and the next frame goes on with the packets after it.
    while (!m_vMSGs->packets.empty()) {
        auto vMSG = std::move(m_vMSGs->packets.front());
        m_vMSGs->packets.pop_front();
        DoSESSION_MSG(vMSG);
    }
}

void JQ_NetworkCtrl::OnDestroy()
{
    // The sessions are shut down while the component still exists; the queue may live on in the
    // callback that holds it.
    CloseAllSession();
    JQ_Component::OnDestroy();
}

void JQ_NetworkCtrl::LeaveAfterOverflow()
{
    for (auto& vHost : m_vHOSTs) {
        if (!vHost) {
            continue;
        }
        // The mark is set ahead of the request, so it is in place by the time the close arrives. A
        // session that is not connected gets no mark, only the request.
        if (vHost->a_bConnect()) {
            vHost->a_bCloseForPauseAPP(true);
        }
        vHost->SendCS_LEAVE_REQ();
    }
}

// Dispatch.

void JQ_NetworkCtrl::DoSESSION_MSG(W6NetLib::CPacket& vMSG)
{
    // The two connection events are handled ahead of the switch, since their numbers are local and
    // not part of CS_PROTOCOL.
    const short wID = vMSG.GetID();
    if (wID == kConnectEvent) {
        OnConnect(SessionOf(vMSG.SHost()));
        return;
    }
    if (wID == kCloseEvent) {
        // Close gets the plain host, because the closing connection need not be a JQ_Session and
        // OnClose has to see it all the same.
        OnClose(vMSG.SHost());
        return;
    }
    auto vHost = SessionOf(vMSG.SHost());
    switch (static_cast<CS_PROTOCOL>(wID)) {
    case CS_PROTOCOL::CS_LOGIN_ACK:
        OnCS_LOGIN_ACK(vHost, ReadBody<CS_LOGIN_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_CHANGEGROUP_ACK:
        OnCS_CHANGEGROUP_ACK(vHost, ReadBody<CS_CHANGEGROUP_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_LEAVE_ACK:
        OnCS_LEAVE_ACK(vHost, ReadBody<CS_LEAVE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_CHAT_ACK:
        OnCS_CHAT_ACK(vHost, ReadBody<CS_CHAT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_BROADCASTING: {
        auto vUI = JQ_UIBase::a_vCurrentUI();
        // A relay without a screen or a session is dropped, not kept for later.
        if (!vUI || !vHost) {
            break;
        }
        // CS_BROADCASTING takes the sub id in its constructor, so ReadBody, which makes its body
        // without arguments, does not fit. The same id tells the screen which client command it
        // got.
        const short wSubID = vMSG.GetSubData();
        auto vBody = Shared<CS_BROADCASTING>::Make(wSubID);
        SkipToBody(vMSG);
        vMSG.Read(*vBody);
        vUI->OnSESSION_MSG(vBody, static_cast<CC_PROTOCOL>(wSubID));
        break;
    }
    case CS_PROTOCOL::CS_PVP_ACK:
        OnCS_PVP_ACK(vHost, ReadBody<CS_PVP_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_MAINTAIN_ACK:
        OnCS_MAINTAIN_ACK(vHost, ReadBody<CS_MAINTAIN_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_DEFEND_ACK:
        OnCS_DEFEND_ACK(vHost, ReadBody<CS_DEFEND_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_OBJACT_LIST_ACK:
        OnCS_OBJACT_LIST_ACK(vHost, ReadBody<CS_OBJACT_LIST_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_OBJACTION:
        // Gets the packet itself, not a body: it reads the packet twice, and OnCS_OBJACTIONLIST
        // hands it packets of its own.
        OnCS_OBJACTION(vHost, vMSG);
        break;
    case CS_PROTOCOL::CS_FRIENDINVITE_ACK:
        OnCS_INVITE_FRIEND_ACK(vHost, ReadBody<CS_FRIENDINVITE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_SAVESTAGERESOURCE_ACK:
        OnCS_SAVE_STAGE_RESOURCE(vHost, ReadBody<CS_SAVESTAGERESOURCE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_SAVESTAGEITEM_ACK:
        OnCS_SAVE_STAGE_ITEM(vHost, ReadBody<CS_SAVESTAGEITEM_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_GAMEROOMLIST_ACK:
        OnCS_GAMEROOMLIST_ACK(vHost, ReadBody<CS_GAMEROOMLIST_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_EVENT_ACK:
        OnCS_EVENT_ACK(vHost, ReadBody<CS_EVENT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_ENABLEEVENT_ACK:
        OnCS_ENABLEEVENT_ACK(vHost, ReadBody<CS_ENABLEEVENT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_GUILD_ACK:
        OnCS_GUILD_ACK(vHost, ReadBody<CS_GUILD_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_TERRITORY_ACK:
        OnCS_TERRITORY_ACK(vHost, ReadBody<CS_TERRITORY_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_RTDUEL_INVITE_ACK:
        OnCS_RTDUEL_INVITE_ACK(vHost, ReadBody<CS_RTDUEL_INVITE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_RTDUEL_ANSWER_ACK:
        OnCS_RTDUEL_ANSER_ACK(vHost, ReadBody<CS_RTDUEL_ANSWER_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_KICKVOTESTART_ACK:
        OnCS_KICKVOTE_START_ACK(vHost, ReadBody<CS_KICKVOTESTART_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_KICKVOTE_ACK:
        OnCS_KICKVOTE_ACK(vHost, ReadBody<CS_KICKVOTE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_TERRITORYEND_ACK:
        OnCS_TERRITORYEND_ACK(vHost, ReadBody<CS_TERRITORYEND_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_WHISPER_ACK:
        OnCS_WHISPER_ACK(vHost, ReadBody<CS_WHISPER_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_DEFENDLIST_ACK:
        OnCS_DEFENDLIST_ACK(vHost, ReadBody<CS_DEFENDLIST_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_OBJACTIONLIST:
        OnCS_OBJACTIONLIST(vHost, ReadBody<CS_OBJACTIONLIST>(vMSG));
        break;
    case CS_PROTOCOL::CS_TERRITORYREWARD_ACK:
        OnCS_TERRITORY_REWARD_ACK(vHost, ReadBody<CS_TERRITORYREWARD_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_GUILDBATTLEINFO_ACK:
        OnCS_GUILDBATTLEINFO_ACK(vHost, ReadBody<CS_GUILDBATTLEINFO_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_FRIENDINSQUARE_ACK:
        OnCS_FRIENDINSQUARE_ACK(vHost, ReadBody<CS_FRIENDINSQUARE_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_SHOWOFF:
        OnCS_SHOWOFF(vHost, ReadBody<CS_SHOWOFF>(vMSG));
        break;
    case CS_PROTOCOL::CS_ADVERTISEMENT_ACK:
        OnCS_ADVERTISEMENT_ACK(vHost, ReadBody<CS_ADVERTISEMENT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_PLUNDERREWARD_ACK:
        OnCS_PLUNDERREWARD_ACK(vHost, ReadBody<CS_PLUNDERREWARD_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_BATTLEFIELDSTATUS_ACK:
        OnCS_BATTLEFIELDSTATUS_ACK(vHost, ReadBody<CS_BATTLEFIELDSTATUS_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_MONITEMDROP_ACK:
        OnCS_MONITEMDROP_ACK(vHost, ReadBody<CS_MONITEMDROP_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_MONSPAWN_ACK:
        OnCS_MONSPAWN_ACK(vHost, ReadBody<CS_MONSPAWN_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_PLUNDER_ACK:
        OnCS_PLUNDER_ACK(vHost, ReadBody<CS_PLUNDER_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_RAIDSTART_ACK:
        OnCS_REALTIMERAIDSTART_ACK(vHost, ReadBody<CS_RAIDSTART_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_RAIDHOST_ACK:
        OnCS_REALTIMERAIDHOST_ACK(vHost, ReadBody<CS_RAIDHOST_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_BOSSSPAWN_ACK:
        OnCS_BOSSSPAWN_ACK(vHost, ReadBody<CS_BOSSSPAWN_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_PLUNDERRESULT_ACK:
        OnCS_PLUNDERRESULT_ACK(vHost, ReadBody<CS_PLUNDERRESULT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_GUILDMEMBERCON_ACK:
        OnCS_GUILDMEMBERCON_ACK(vHost, ReadBody<CS_GUILDMEMBERCON_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_PLUNDERPOINT_ACK:
        OnCS_PLUNDERPOINT_ACK(vHost, ReadBody<CS_PLUNDERPOINT_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_FRIEND_ACK:
        OnCS_FRIEND_ACK(vHost, ReadBody<CS_FRIEND_ACK>(vMSG));
        break;
    case CS_PROTOCOL::CS_BATTLESCHEDULE_ACK:
        OnCS_BATTLESCHEDULE_ACK(vHost, ReadBody<CS_BATTLESCHEDULE_ACK>(vMSG));
        break;
    // An id with no case is dropped without a message; the packet has already left the queue.
    default:
        break;
    }
}

// Relayed object actions.

void JQ_NetworkCtrl::OnCS_OBJACTION(Shared<JQ_Session> vHOST, W6NetLib::CPacket& vMSG)
{
    if (!vHOST) {
        return;
    }
    const short wSubID = vMSG.GetSubData();
    std::uint8_t btObjType = 0;
    std::int64_t lObjID = 0;
    std::int32_t nSeq = 0;
    // First of two readings, from right behind the header: the object's type, id and sequence
    // number are needed before the body is.
    vMSG.Rewind(W6NetLib::CPacket::m_wHeaderSize);
    CS_OBJACTION::GetObj(vMSG, btObjType, lObjID, nSeq);
    const auto eObjType = static_cast<JQ_NetOBJType>(btObjType);
    // Noted before the screen's hook runs, so GetNetSEQ already counts this number there, and
    // noted even when no screen is open. An older number leaves the stored one as it was, yet the
    // action still goes to the screen.
    ResetNetSEQ(eObjType, lObjID, nSeq);
    auto vBody = Shared<CS_OBJACTION>::Make(wSubID);
    SkipToBody(vMSG);
    vMSG.Read(*vBody);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnOBJACTION_MSG(vBody, static_cast<CC_PROTOCOL>(wSubID), eObjType, lObjID);
    }
}

void JQ_NetworkCtrl::OnCS_OBJACTIONLIST(Shared<JQ_Session> vHOST, Shared<CS_OBJACTIONLIST> vMSG)
{
    if (!vHOST) {
        return;
    }
    // Each entry is a packet of its own and takes the single action's path, in list order.
    for (auto& vItem : vMSG->lstObjAction) {
        OnCS_OBJACTION(vHOST, vItem);
    }
}

// Handlers that only forward to the session's hook.

void JQ_NetworkCtrl::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_LEAVE_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_OBJACT_LIST_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_RTDUEL_INVITE_ACK(Shared<JQ_Session> vHOST, Shared<CS_RTDUEL_INVITE_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_RTDUEL_INVITE_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_KICKVOTE_START_ACK(Shared<JQ_Session> vHOST, Shared<CS_KICKVOTESTART_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_KICKVOTESTART_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_KICKVOTE_ACK(Shared<JQ_Session> vHOST, Shared<CS_KICKVOTE_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_KICKVOTE_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_DEFEND_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_DEFENDLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFENDLIST_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    // The list is passed on entry by entry, so the session needs only the hook for a single defend
    // answer.
    for (const auto& vDefend : vMSG->lstDefend) {
        vHOST->OnCS_DEFEND_ACK(vDefend);
    }
}

void JQ_NetworkCtrl::OnCS_MAINTAIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MAINTAIN_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_MAINTAIN_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_GAMEROOMLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_GAMEROOMLIST_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_GAMEROOMLIST_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_MONITEMDROP_ACK(Shared<JQ_Session> vHOST, Shared<CS_MONITEMDROP_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_MONITEMDROP_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_MONSPAWN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MONSPAWN_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_MONSPAWN_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_BOSSSPAWN_ACK(Shared<JQ_Session> vHOST, Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    if (vHOST) {
        vHOST->OnCS_BOSSSPAWN_ACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_GUILDMEMBERCON_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILDMEMBERCON_ACK> vMSG) {}

// Sequence numbers.

void JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, int iSEQ)
{
    const int iIndex = SeqIndex(eObjTYPE);
    if (iIndex < 0) {
        return;
    }
    auto& dicSEQ = m_dicNetSEQ[static_cast<std::size_t>(iIndex)];
    // For an object seen for the first time this stores the number whatever its value; otherwise
    // the stored one stays and is compared below.
    auto [it, bAdded] = dicSEQ.try_emplace(lObjID, iSEQ);
    // The difference is taken in 32 bits, so a number that wrapped still counts as newer.
    const auto iDiff =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(iSEQ) - static_cast<std::uint32_t>(it->second));
    // With 7 stored, 9 gives 2 and is taken, while 5 gives -2 and 7 gives 0, and both are ignored.
    // After 2147483647 the next number is -2147483648; the difference is 1, so it is taken.
    if (!bAdded && iDiff >= 1) {
        it->second = iSEQ;
    }
}

int JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType eObjTYPE, std::int64_t lObjID)
{
    const int iIndex = SeqIndex(eObjTYPE);
    if (iIndex < 0) {
        return 0;
    }
    const auto& dicSEQ = m_dicNetSEQ[static_cast<std::size_t>(iIndex)];
    const auto found = dicSEQ.find(lObjID);
    // 0 stands both for an object never seen and for a stored 0. The lookup uses find, so asking
    // does not add an entry.
    return found == dicSEQ.end() ? 0 : found->second;
}

void JQ_NetworkCtrl::ClearNetSEQ()
{
    // Empties the maps but keeps their array, after which the first number of any object is
    // accepted again, even one lower than before.
    for (auto& dicSEQ : m_dicNetSEQ) {
        dicSEQ.clear();
    }
}

// Connect and login order.

void JQ_NetworkCtrl::OnConnect(Shared<JQ_Session> vHOST)
{
    if (vHOST) {
        // The number comes from the last accepted login, or is 0 after CloseAllSession; the
        // session gets it when its connection opens.
        vHOST->OnConnect(m_lClientSeqNo);
    }
}

void JQ_NetworkCtrl::OnCS_LOGIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_LOGIN_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    // Any result but 0 is a refusal. The session hears of it first, before the two final ones shut
    // everything down.
    if (vMSG->nResult != 0) {
        OnLoginError(vHOST, vMSG->nResult);
        if (vMSG->nResult == kLoginErrorOtherDevice || vMSG->nResult == kLoginErrorVersion) {
            CloseAllSession();
        }
        return;
    }
    // Stored before OnLogin, which may start the next group's connect; that connect hands this
    // number to its session.
    m_lClientSeqNo = vMSG->lSeqNo;
    OnLogin(vHOST, vMSG->nGroupID, vMSG->btTeam);
}

void JQ_NetworkCtrl::OnLogin(Shared<JQ_Session> vHOST, int nGroupID, std::uint8_t btTeam)
{
    if (!vHOST) {
        return;
    }
    // The session must take the login first, because ReConnect asks through CanUSE whether this
    // group is ready before it goes on to the next.
    vHOST->OnLogin(nGroupID, btTeam);
    // The groups come up as a chain: the game room's login starts the channel chat, and that one's
    // login starts the guild chat, where the chain ends.
    if (vHOST->a_eType() == GROUP_TYPE::GAME_ROOM) {
        ReConnect(GROUP_TYPE::CHAT_CHANNEL);
    } else if (vHOST->a_eType() == GROUP_TYPE::CHAT_CHANNEL) {
        ReConnect(GROUP_TYPE::CHAT_GUILD);
    }
    // The alive check starts at the login, not at the bare connect; the connect event's number is
    // used here only to choose the start branch.
    CheckAliveChatSession(vHOST.Raw(), kConnectEvent);
}

void JQ_NetworkCtrl::OnLoginError(Shared<JQ_Session> vHOST, int nError)
{
    if (vHOST) {
        vHOST->OnLoginError(nError);
    }
}

void JQ_NetworkCtrl::ReConnect(GROUP_TYPE eType)
{
    auto vHost = GetHost(eType);
    if (!vHost) {
        return;
    }
    switch (eType) {
    case GROUP_TYPE::GAME_ROOM:
        vHost->TryConnect();
        break;
    case GROUP_TYPE::CHAT_CHANNEL:
        // A networked screen logs the game room in first; its login calls this again.
        if (JQ_UIBase::a_bCanUseNET() && !CanUSE(GROUP_TYPE::GAME_ROOM)) {
            break;
        }
        vHost->TryConnect();
        break;
    case GROUP_TYPE::CHAT_GUILD:
        // Unlike the channel, the guild chat waits for its predecessor on every screen.
        if (CanUSE(GROUP_TYPE::CHAT_CHANNEL)) {
            vHost->TryConnect();
        }
        break;
    default:
        break;
    }
}

// Closing.

void JQ_NetworkCtrl::OnClose(std::shared_ptr<W6NetLib::CSessionHost> vHOST)
{
    if (!vHOST) {
        return;
    }
    // Runs for every host, a replaced one included, so no check goes on for a dead connection.
    CheckAliveChatSession(vHOST, kCloseEvent);
    // A connection that a newer connect replaced arrives on a host of its own.
    if (vHOST->a_bHostType() != W6NetLib::HOST_TYPE::HOST_CLIENT) {
        vHOST->Disconnected();
        return;
    }
    auto vSession = SessionOf(vHOST);
    if (!vSession) {
        return;
    }
    // The session's own close handling runs first and gives the reason; what follows only decides
    // about a retry.
    const auto eError = vSession->OnClose();
    if (eError == SOCK_ERROR::SELF) {
        return;
    }
    const auto eType = vSession->a_eType();
    if (eType == GROUP_TYPE::GAME_ROOM) {
        // The screen's close hook, called by the session, decides.
        return;
    }
    // The room's login will bring the chats back through OnLogin, so they need no timer of their
    // own while the screen waits for the room.
    if (JQ_UIBase::a_bCanWaitForNET() && !CanUSE(GROUP_TYPE::GAME_ROOM)) {
        return;
    }
    if (eType == GROUP_TYPE::CHAT_GUILD && !CanUSE(GROUP_TYPE::CHAT_CHANNEL)) {
        return;
    }
    // A channel that drops while the room is up is tried again after 10 seconds; once logged in,
    // it starts the guild chat through OnLogin.
    StartRoutine(DelayReconnect(vSession, kChatRetrySeconds));
}

engine::Routine JQ_NetworkCtrl::DelayReconnect(Shared<JQ_Session> vHost, int iWaitForSeconds)
{
    if (!vHost) {
        co_return;
    }
    // Taken before the wait, as a mark of this attempt. Two closes that both note 4 start two
    // waits; the first to end sets 5 and reconnects, and the second finds 5 and stops.
    const int iDelayConnect = vHost->a_iDelayConnect();
    co_await engine::WaitSeconds{static_cast<float>(iWaitForSeconds)};
    // A login, or another retry that fired first, changed the counter: nothing to do.
    if (vHost->a_iDelayConnect() != iDelayConnect) {
        co_return;
    }
    vHost->a_iDelayConnect(iDelayConnect + 1);
    // ReConnect checks the order of the groups again, since the room or the channel may have gone
    // during the wait.
    ReConnect(vHost->a_eType());
}

void JQ_NetworkCtrl::CheckAliveChatSession(const std::shared_ptr<W6NetLib::CSessionHost>& vHOST, short eEvent)
{
    if (!vHOST) {
        return;
    }
    if (eEvent == kCloseEvent) {
        vHOST->StopCheckAlive();
    } else if (eEvent == kConnectEvent) {
        vHOST->StartCheckAlive();
    }
}

engine::Routine JQ_NetworkCtrl::Close(GROUP_TYPE eType)
{
    auto vHost = GetHost(eType);
    // Sends the leave request and ends at once, without waiting for the server's answer, which
    // arrives later through OnCS_LEAVE_ACK.
    if (vHost && vHost->a_bConnect()) {
        vHost->SendCS_LEAVE_REQ();
    }
    co_return;
}

void JQ_NetworkCtrl::CloseForPauseAPP(GROUP_TYPE eType)
{
    auto vHost = GetHost(eType);
    if (!vHost || !vHost->a_bConnect()) {
        return;
    }
    // Marked before the shutdown, so whatever handles the close can already see that it was made
    // for the pause.
    vHost->a_bCloseForPauseAPP(true);
    vHost->ShutDown(false);
}

void JQ_NetworkCtrl::CloseAllForPauseAPP()
{
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        CloseForPauseAPP(eType);
    }
}

void JQ_NetworkCtrl::CloseAllSession()
{
    // Forgets the login: the next connect starts with 0 and not with the number of the login that
    // has ended.
    m_lClientSeqNo = 0;
    for (auto& vHost : m_vHOSTs) {
        if (vHost) {
            // Cleared ahead of the shutdown, so the session no longer names its old group when it
            // closes.
            vHost->a_iGroupID(0);
            vHost->ShutDown(true);
        }
    }
}

// Sessions and their addresses.

Shared<JQ_Session> JQ_NetworkCtrl::GetHost(GROUP_TYPE eType)
{
    // The type may come straight off the wire, where any number can arrive.
    const auto iType = static_cast<std::int32_t>(eType);
    if (iType < 0 || iType >= static_cast<std::int32_t>(m_vHOSTs.size())) {
        return nullptr;
    }
    return m_vHOSTs[static_cast<std::size_t>(iType)];
}

bool JQ_NetworkCtrl::CanUSE(GROUP_TYPE eType)
{
    auto vHost = GetHost(eType);
    return vHost && vHost->a_bReady();
}

bool JQ_NetworkCtrl::IsReady()
{
    return CanUSE(GROUP_TYPE::GAME_ROOM);
}

void JQ_NetworkCtrl::SetConnectionInfo(GROUP_TYPE eType, std::string strIP, int iPort)
{
    if (auto vHost = GetHost(eType)) {
        // Only hands over the address; the connection is opened by a later ReConnect or Connect.
        vHost->SetConnectionInfo(std::move(strIP), iPort);
    }
}

void JQ_NetworkCtrl::Connect(GROUP_TYPE eType, std::string strIP, int iPort)
{
    if (auto vHost = GetHost(eType)) {
        // The address must be in place before the connect. This way skips the order that ReConnect
        // keeps, so the caller answers for it.
        vHost->SetConnectionInfo(std::move(strIP), iPort);
        vHost->Connect();
    }
}

void JQ_NetworkCtrl::ResetGuildID(int iGuildID)
{
    if (auto vHost = GetHost(GROUP_TYPE::CHAT_GUILD)) {
        vHost->a_iGroupID(iGuildID);
    }
}

void JQ_NetworkCtrl::ResetMapID(int iMapID)
{
    auto vHost = GetHost(GROUP_TYPE::GAME_ROOM);
    if (!vHost) {
        return;
    }
    // Compared before the new id is stored. A move from map 4 to map 7 clears the group id, as
    // that belonged to a room of map 4; setting 4 again keeps it.
    if (vHost->a_iMapID() != iMapID) {
        vHost->a_iGroupID(0);
    }
    vHost->a_iMapID(iMapID);
}
