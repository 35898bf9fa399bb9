#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/SOCK_ERROR.h"

namespace W6NetLib {
class CPacket;
class CSessionHost;
} // namespace W6NetLib

class JQ_Session;
struct JQ_ChatText;
class CS_OBJACTIONLIST;
class CS_CHANGEGROUP_ACK;
class CS_LOGIN_ACK;
class CS_LEAVE_ACK;
class CS_CHAT_ACK;
class CS_SHOWOFF;
class CS_FRIENDINVITE_ACK;
class CS_SAVESTAGERESOURCE_ACK;
class CS_SAVESTAGEITEM_ACK;
class CS_RTDUEL_INVITE_ACK;
class CS_RTDUEL_ANSWER_ACK;
class CS_KICKVOTESTART_ACK;
class CS_KICKVOTE_ACK;
class CS_TERRITORYEND_ACK;
class CS_WHISPER_ACK;
class CS_PVP_ACK;
class CS_DEFEND_ACK;
class CS_DEFENDLIST_ACK;
class CS_OBJACT_LIST_ACK;
class CS_MAINTAIN_ACK;
class CS_GAMEROOMLIST_ACK;
class CS_EVENT_ACK;
class CS_ENABLEEVENT_ACK;
class CS_TERRITORY_ACK;
class CS_TERRITORYREWARD_ACK;
class CS_GUILD_ACK;
class CS_GUILDBATTLEINFO_ACK;
class CS_ADVERTISEMENT_ACK;
class CS_PLUNDERREWARD_ACK;
class CS_BATTLEFIELDSTATUS_ACK;
class CS_MONITEMDROP_ACK;
class CS_MONSPAWN_ACK;
class CS_BOSSSPAWN_ACK;
class CS_PLUNDERPOINT_ACK;
class CS_GUILDMEMBERCON_ACK;
class CS_PLUNDERRESULT_ACK;
class CS_FRIENDINSQUARE_ACK;
class CS_RAIDSTART_ACK;
class CS_RAIDHOST_ACK;
class CS_PLUNDER_ACK;
class CS_FRIEND_ACK;
class CS_BATTLESCHEDULE_ACK;

// The hub between the socket library and the game. It owns the three sessions, takes
// every packet and connection event of the library into a locked queue, and on the
// main thread hands each to its handler once per frame while a screen is current. It
// keeps the login order of the sessions (game room, chat channel, guild chat), brings
// dropped chat connections back, and numbers the object actions of each object.
class JQ_NetworkCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_NetworkCtrl, JQ_Component)
public:
    // Packets that may wait; one more empties the queue and leaves every group.
    static constexpr int kMaxQueued = 200;

    // The library's callback (any thread): queues the packet.
    virtual void OnSESSION_MSG(W6NetLib::CPacket vMSG);
    // Hands one packet to its handler (main thread).
    virtual void DoSESSION_MSG(W6NetLib::CPacket& vMSG);

    // Handlers, one per answer packet; the session is none when the packet did not come
    // on one of the game's sessions.
    virtual void OnCS_OBJACTION(Shared<JQ_Session> vHOST, W6NetLib::CPacket& vMSG);
    virtual void OnCS_OBJACTIONLIST(Shared<JQ_Session> vHOST, Shared<CS_OBJACTIONLIST> vMSG);
    virtual void OnCS_CHANGEGROUP_ACK(Shared<JQ_Session> vHOST, Shared<CS_CHANGEGROUP_ACK> vMSG);
    virtual void OnCS_LOGIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_LOGIN_ACK> vMSG);
    virtual void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG);
    virtual void OnCS_CHAT_ACK(Shared<JQ_Session> vHOST, Shared<CS_CHAT_ACK> vMSG);
    virtual void OnCS_SHOWOFF(Shared<JQ_Session> vHOST, Shared<CS_SHOWOFF> vMSG);
    virtual void OnCS_INVITE_FRIEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIENDINVITE_ACK> vMSG);
    virtual void OnCS_SAVE_STAGE_RESOURCE(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGERESOURCE_ACK> vMSG);
    virtual void OnCS_SAVE_STAGE_ITEM(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGEITEM_ACK> vMSG);
    virtual void OnCS_RTDUEL_INVITE_ACK(Shared<JQ_Session> vHOST, Shared<CS_RTDUEL_INVITE_ACK> vMSG);
    virtual void OnCS_RTDUEL_ANSER_ACK(Shared<JQ_Session> vHOST, Shared<CS_RTDUEL_ANSWER_ACK> vMSG);
    virtual void OnCS_KICKVOTE_START_ACK(Shared<JQ_Session> vHOST, Shared<CS_KICKVOTESTART_ACK> vMSG);
    virtual void OnCS_KICKVOTE_ACK(Shared<JQ_Session> vHOST, Shared<CS_KICKVOTE_ACK> vMSG);
    virtual void OnCS_TERRITORYEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYEND_ACK> vMSG);
    virtual void OnCS_WHISPER_ACK(Shared<JQ_Session> vHOST, Shared<CS_WHISPER_ACK> vMSG);
    virtual void OnCS_PVP_ACK(Shared<JQ_Session> vHOST, Shared<CS_PVP_ACK> vMSG);
    virtual void OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG);
    virtual void OnCS_DEFENDLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFENDLIST_ACK> vMSG);
    virtual void OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG);
    virtual void OnCS_MAINTAIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MAINTAIN_ACK> vMSG);
    virtual void OnCS_GAMEROOMLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_GAMEROOMLIST_ACK> vMSG);
    virtual void OnCS_EVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_EVENT_ACK> vMSG);
    virtual void OnCS_ENABLEEVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ENABLEEVENT_ACK> vMSG);
    virtual void OnCS_TERRITORY_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORY_ACK> vMSG);
    virtual void OnCS_TERRITORY_REWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYREWARD_ACK> vMSG);
    virtual void OnCS_GUILD_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILD_ACK> vMSG);
    virtual void OnCS_GUILDBATTLEINFO_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILDBATTLEINFO_ACK> vMSG);
    virtual void OnCS_ADVERTISEMENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ADVERTISEMENT_ACK> vMSG);
    virtual void OnCS_PLUNDERREWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERREWARD_ACK> vMSG);
    virtual void OnCS_BATTLEFIELDSTATUS_ACK(Shared<JQ_Session> vHOST, Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG);
    virtual void OnCS_MONITEMDROP_ACK(Shared<JQ_Session> vHOST, Shared<CS_MONITEMDROP_ACK> vMSG);
    virtual void OnCS_MONSPAWN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MONSPAWN_ACK> vMSG);
    virtual void OnCS_BOSSSPAWN_ACK(Shared<JQ_Session> vHOST, Shared<CS_BOSSSPAWN_ACK> vMSG);
    virtual void OnCS_PLUNDERPOINT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERPOINT_ACK> vMSG);
    virtual void OnCS_GUILDMEMBERCON_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILDMEMBERCON_ACK> vMSG);
    virtual void OnCS_PLUNDERRESULT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERRESULT_ACK> vMSG);
    virtual void OnCS_FRIENDINSQUARE_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIENDINSQUARE_ACK> vMSG);
    virtual void OnCS_REALTIMERAIDSTART_ACK(Shared<JQ_Session> vHOST, Shared<CS_RAIDSTART_ACK> vMSG);
    virtual void OnCS_REALTIMERAIDHOST_ACK(Shared<JQ_Session> vHOST, Shared<CS_RAIDHOST_ACK> vMSG);
    virtual void OnCS_PLUNDER_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDER_ACK> vMSG);
    virtual void OnCS_FRIEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIEND_ACK> vMSG);
    virtual void OnCS_BATTLESCHEDULE_ACK(Shared<JQ_Session> vHOST, Shared<CS_BATTLESCHEDULE_ACK> vMSG);

    // Connection events and the login order.
    virtual void OnConnect(Shared<JQ_Session> vHOST);
    virtual void OnClose(std::shared_ptr<W6NetLib::CSessionHost> vHOST);
    virtual void OnLogin(Shared<JQ_Session> vHOST, int nGroupID, std::uint8_t btTeam);
    virtual void OnLoginError(Shared<JQ_Session> vHOST, int nError);

    // The session of the group; none for any value outside the three groups.
    virtual Shared<JQ_Session> GetHost(GROUP_TYPE eType);
    // Gives the session of the group the address and port to connect to.
    virtual void SetConnectionInfo(GROUP_TYPE eType, std::string strIP, int iPort);
    // The guild chat's group is the player's guild number.
    virtual void ResetGuildID(int iGuildID);
    // The game room's map; another map than the current one forgets its group.
    virtual void ResetMapID(int iMapID);
    // Connects one session when the login order allows it.
    virtual void ReConnect(GROUP_TYPE eType);
    // Sets the address and connects the session at once.
    virtual void Connect(GROUP_TYPE eType, std::string strIP, int iPort);
    // Leaves the group of the session, if it is connected, on its first step.
    virtual engine::Routine Close(GROUP_TYPE eType);
    // Shuts the connected session down after its pending sends; its close then counts
    // as a lost host, so it comes back after the pause.
    virtual void CloseForPauseAPP(GROUP_TYPE eType);
    virtual void CloseAllForPauseAPP();
    // Shuts every session down at once and forgets the groups and the sequence number.
    virtual void CloseAllSession();
    // The session is logged in.
    virtual bool CanUSE(GROUP_TYPE eType);
    // The game room is logged in.
    virtual bool IsReady();

    // Waits, then reconnects the session unless a login or another retry came first.
    engine::Routine DelayReconnect(Shared<JQ_Session> vHost, int iWaitForSeconds);

    // Sequence numbers of the network objects, by object type; types from 6 on are not
    // kept. A stored number never goes down.
    static void ResetNetSEQ(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, int iSEQ);
    static int GetNetSEQ(JQ_NetOBJType eObjTYPE, std::int64_t lObjID);
    static void ClearNetSEQ();
    // Starts the keep-alive checking of the connection on its connect event, stops it on
    // its close event.
    static void CheckAliveChatSession(const std::shared_ptr<W6NetLib::CSessionHost>& vHOST, short eEvent);

    // The last client sequence number the server gave.
    std::int64_t a_lClientSeqNo() const { return m_lClientSeqNo; }

    // ---- chat, whisper, show-off and friend notices (JQ_NetworkCtrl_Chat.cpp) ----
    // Adds a line of that group to the chat log, written now by the server's clock.
    static void AddChatLine(GROUP_TYPE eType, std::string strMSG);
    // The same for a line written from the client's own texts, which then follows a
    // language switch.
    static void AddChatLine(GROUP_TYPE eType, JQ_ChatText vText);
    // ---- end of chat, whisper, show-off and friend notices ----

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct PacketQueue;

    // Leaves every group after the queue overflowed; those closes are lost hosts.
    void LeaveAfterOverflow();
    // The game room takes a new group, map and address, and its current socket's close
    // becomes a planned one.
    void RetargetGameRoom(int nGroup, int nMapID, std::string strIP, int nPort);
    void OnChangeGroupInGameRoom(Shared<CS_CHANGEGROUP_ACK> vMSG);
    void OpenInviteBox(const std::string& strText, const std::string& strAccept, int nGroupID, int nMapID,
                       std::int64_t lFriendID);

    static std::array<std::unordered_map<std::int64_t, int>, 6> m_dicNetSEQ;

    std::array<Shared<JQ_Session>, 3> m_vHOSTs;
    std::shared_ptr<PacketQueue> m_vMSGs;
    std::int64_t m_lClientSeqNo = 0;
};
