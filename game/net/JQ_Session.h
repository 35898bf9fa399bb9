#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/SOCK_ERROR.h"
#include "game/net/lib/CSessionHost.h"

namespace W6NetLib {
class CBody;
}

class CS_OBJACTION;
class CS_LEAVE_ACK;
class CS_OBJACT_LIST_ACK;
class CS_RTDUEL_INVITE_ACK;
class CS_RTDUEL_ANSWER_ACK;
class CS_KICKVOTESTART_ACK;
class CS_KICKVOTE_ACK;
class CS_PVP_ACK;
class CS_MONITEMDROP_ACK;
class CS_MONSPAWN_ACK;
class CS_BOSSSPAWN_ACK;
class CS_DEFEND_ACK;
class CS_MAINTAIN_ACK;
class CS_GAMEROOMLIST_ACK;
enum class SHOW_TYPE : std::int32_t;
enum class JQ_FriendItemEventAction : std::uint8_t;

using engine::Ref;
using engine::Shared;

// One socket session of the game: the game room, the chat channel or the guild chat.
// It knows the group and map it is in and the address it connects to, logs in right
// after each connect, turns some received packets into calls on the current screen
// and sends the game's requests. Everything here runs on the main thread; the host
// lock guards what the library's threads share.
class JQ_Session : public W6NetLib::CSessionHost {
public:
    // The keep-alive interval of every game session, in milliseconds.
    static constexpr int m_iSockTimeOUT = 30000;

    // The session class of the group; none for any other value.
    static Shared<JQ_Session> CreateSession(GROUP_TYPE eType);

    int a_iGroupID() const { return m_iGroupID; }
    void a_iGroupID(int iGroupID) { m_iGroupID = iGroupID; }
    int a_iMapID() const { return m_iMapID; }
    void a_iMapID(int iMapID) { m_iMapID = iMapID; }
    // The next close is a lost host, not one this side asked for.
    bool a_bCloseForPauseAPP() const { return m_bCloseForPauseAPP; }
    void a_bCloseForPauseAPP(bool bValue) { m_bCloseForPauseAPP = bValue; }
    // A connect was started and no close has come since.
    bool a_bConnect() const { return m_bConnect; }
    // Logged in.
    bool a_bReady() const { return m_bReady; }
    // Delayed reconnects since the last login.
    int a_iDelayConnect() const { return m_iDelayConnect; }
    void a_iDelayConnect(int iDelayConnect) { m_iDelayConnect = iDelayConnect; }
    std::uint8_t a_btTEAM() const { return m_btTeam; }
    GROUP_TYPE a_eType() const { return m_eType; }
    const std::string& a_strIP() const { return m_strIP; }
    int a_iPort() const { return m_iPort; }

    // Hooks of received packets; the network controller calls them only while a
    // current screen exists.
    virtual void OnCS_LEAVE_ACK(Shared<CS_LEAVE_ACK> vMSG);
    virtual void OnCS_OBJACT_LIST_ACK(Shared<CS_OBJACT_LIST_ACK> vMSG);
    virtual void OnCS_RTDUEL_INVITE_ACK(Shared<CS_RTDUEL_INVITE_ACK> vMSG);
    virtual void OnCS_RTDUEL_ANSWER_ACK(Shared<CS_RTDUEL_ANSWER_ACK> vMSG);
    virtual void OnCS_KICKVOTESTART_ACK(Shared<CS_KICKVOTESTART_ACK> vMSG);
    virtual void OnCS_KICKVOTE_ACK(Shared<CS_KICKVOTE_ACK> vMSG);
    virtual void OnCS_PVP_ACK(Shared<CS_PVP_ACK> vMSG);
    virtual void OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG);
    virtual void OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG);
    virtual void OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG);
    virtual void OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG);
    virtual void OnCS_MAINTAIN_ACK(Shared<CS_MAINTAIN_ACK> vMSG);
    virtual void OnCS_GAMEROOMLIST_ACK(Shared<CS_GAMEROOMLIST_ACK> vMSG);

    // Senders. A send without a live connection is dropped without notice.

    // Queues the state of a network object on the current screen, which sends its
    // queue at the end of the frame.
    virtual void SendCS_OBJACTION(JQ_NetOBJType eObjTYPE, std::int64_t lObjID, Shared<W6NetLib::CBody> vCC);
    // Relays a client-to-client body to one member of the group (lTargetID above 0) or
    // to the whole group.
    virtual void SendCS_BROADCASTING(std::int64_t lTargetID, Shared<W6NetLib::CBody> vCC);
    // Leaves the group; the socket closes after its pending sends and the session is
    // idle at once.
    virtual void SendCS_LEAVE_REQ();
    virtual void SendCS_LOGIN_REQ(std::int64_t lSeqNo);
    virtual void SendCS_REALTIMERAIDSTART_REQ();
    virtual void SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID);
    virtual void SendCS_OBJACT_LIST_REQ();
    virtual void SendCS_CHAT_REQ(GROUP_TYPE eType, std::string strChat, SHOW_TYPE eShowType,
                                 std::uint8_t btGuild);
    virtual void SendCS_PVP_REQ(int nMapID, std::int64_t lTargetID, int iArenaSerialNo);
    virtual void SendCS_CHANGEGROUP_REQ(int nGroupID, int nMapID, std::int64_t lTargetID);
    virtual void SendCS_GUILD_REQ(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                  std::string strName);
    virtual void SendCS_RTDUEL_INVITE_REQ(std::int64_t lTargetID);
    virtual void SendCS_RTDUEL_ANSWER_REQ(std::uint8_t btResult, std::int64_t lTargetID, int iMapID);
    virtual void SendCS_KICKVOTESTART_REQ(std::int64_t lTargetID);
    virtual void SendCS_KICKVOTE_REQ(bool bAgree);
    virtual void SendCS_TERRITORYEND_REQ(int nGroupID, int nTerriGuildID, std::int64_t lAttacker,
                                         std::int64_t lDefender, std::uint8_t btTerritoryID);
    virtual void SendCS_WHISPER_REQ(std::int64_t lTarget, std::string strText);
    virtual void SendCS_WHISPERDEL_REQ(std::int64_t lTarget);
    virtual void SendCS_GUILDBATTLEINFO_REQ();
    virtual void SendCS_MONITEMDROP_REQ(int iSpawnID, std::vector<std::int64_t> lstUserID);
    virtual void SendCS_PLUNDERPOINT_REQ(std::int64_t lAccountNo, int iPoint, int iPlunderPoint, int iGuildNo,
                                         int iBattlePoint, bool bWin, int iDefGuildNo);
    virtual void SendCS_GUILDMEMBERCON_REQ(std::vector<int> vGuildNUMBERs);
    virtual void SendCS_FRIEND_REQ(JQ_FriendItemEventAction eEventType, std::int64_t lTarget);

    // Connection and login, driven by the network controller.

    // Keeps the old address when the new one is empty or the port is not above 0.
    virtual void SetConnectionInfo(std::string strIP, int iPort);
    // Connect unless a connect is already under way.
    virtual void TryConnect();
    // A new connection to the stored address.
    virtual void Connect();
    // The socket connected: log in.
    virtual void OnConnect(std::int64_t lSeqNo);
    // The socket closed: the flags are reset, the connection let go, and the reason
    // returned (a close made while pausing counts as a lost host).
    virtual SOCK_ERROR OnClose();
    virtual void OnLogin(int iGroupID, std::uint8_t btTEAM);
    virtual void OnLoginError(int nError);
    virtual bool IsReady();
    // The carrier of an object action, numbered one above the last number of that
    // object, which it stores.
    virtual Shared<CS_OBJACTION> MakeObjAction(JQ_NetOBJType eObjTYPE, std::int64_t lObjID,
                                               Shared<W6NetLib::CBody> vCC);

protected:
    JQ_Session() = default;
    // The session of this group as a handle the screens take.
    Shared<JQ_Session> Self();

    int m_iGroupID = 0;
    // The group named when leaving; set at login, 0 after a close.
    int m_iPrevGroupID = 0;
    int m_iMapID = 0;
    bool m_bCloseForPauseAPP = false;
    bool m_bConnect = false;
    bool m_bReady = false;
    int m_iDelayConnect = 0;
    std::uint8_t m_btTeam = 0;
    std::string m_strIP;
    int m_iPort = 0;
    GROUP_TYPE m_eType = GROUP_TYPE::COUNT;
};

// The game room: its connect and readiness follow the current screen's use of the
// network, and it passes the room's packets to the screen.
class JQ_GameSession : public JQ_Session {
public:
    void OnCS_LEAVE_ACK(Shared<CS_LEAVE_ACK> vMSG) override;
    void OnCS_OBJACT_LIST_ACK(Shared<CS_OBJACT_LIST_ACK> vMSG) override;
    void OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG) override;
    void SendCS_OBJACT_LIST_REQ() override;
    void Connect() override;
    bool IsReady() override;
};

// The chat channel.
class JQ_ChatSession : public JQ_Session {};

// The guild chat: its group id is the player's guild number, and without a guild it
// never connects.
class JQ_GuildSession : public JQ_ChatSession {
public:
    void Connect() override;
    bool IsReady() override;
};
