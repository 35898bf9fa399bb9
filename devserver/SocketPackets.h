/*
 * Turns the packet structs into frames and back. Encode opens a writer with an id, lets the
 * packet's Fields pass its members to it and returns the finished frame; Decode opens a reader on
 * a received frame, skips what precedes the body and lets the same Fields fill a fresh packet.
 * Values are found by position alone, so the order of the Field calls and the member types are the
 * format. Nothing ties an id to a struct, so the caller has to pair them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Wire.h"

// The packets the stand-in reads or writes, each with its fields listed once in wire
// order; Fields() serves both the reader and the writer.
namespace devserver::packets {

// The ids stand in no numeric order, so look through the whole list and the raid header before
// adding one. Two equal enumerators compile here, but not as case labels of the switch in
// SocketRooms::Handle.
enum Id : std::int16_t {
    kAliveProbe = 6,
    kAliveAnswer = 7,
    kLoginReq = 4098,
    kLoginAck = 4099,
    kChangeGroupReq = 4100,
    kChangeGroupAck = 4101,
    kLeaveReq = 4104,
    kLeaveAck = 4105,
    kFriendInviteReq = 4120,
    kFriendInviteAck = 4121,
    kGameRoomListReq = 4126,
    kGameRoomListAck = 4127,
    kChatReq = 4107,
    kChatAck = 4108,
    kBroadcasting = 4109,
    kPvpReq = 4110,
    kPvpAck = 4111,
    kDefendReq = 4113,
    kDefendAck = 4114,
    kObjActListReq = 4116,
    kObjActListAck = 4117,
    kSaveStageResourceReq = 4122,
    kSaveStageResourceAck = 4123,
    kSaveStageItemReq = 4124,
    kSaveStageItemAck = 4125,
    kGuildReq = 4130,
    kGuildAck = 4131,
    kRtDuelInviteReq = 4133,
    kRtDuelInviteAck = 4134,
    kRtDuelAnswerReq = 4135,
    kRtDuelAnswerAck = 4136,
    kWhisperReq = 4143,
    kWhisperAck = 4144,
    kWhisperDelReq = 4145,
    kWhisperViewReq = 4158,
    kFriendReq = 4174,
    kFriendAck = 4175,
    kDefendListReq = 4147,
    kDefendListAck = 4148,
    kObjActionList = 4149,
    kShowOff = 4155,
    kMonSpawnAck = 4162,
    kRaidHostAck = 4167,
    kTerritoryAck = 4132,
    kTerritoryEndReq = 4141,
    kTerritoryEndAck = 4142,
    kGuildBattleInfoReq = 4151,
    kGuildBattleInfoAck = 4152,
    kPlunderReq = 4163,
    kPlunderAck = 4164,
    kPlunderPointReq = 4172,
    kPlunderPointAck = 4173,
    kBattleScheduleAck = 4177,
    kKickVoteStartReq = 4137,
    kKickVoteStartAck = 4138,
    kKickVoteReq = 4139,
    kKickVoteAck = 4140,
    kBattlefieldStatusAck = 4159,
    kMonItemDropReq = 4160,
};

// The session groups, which are also the three kinds of connection.
enum Group : std::int32_t { kGameRoom = 0, kChatChannel = 1, kChatGuild = 2, kEveryGroup = 3 };

// Login demands exactly this number: a client that sends 550 or 552 is refused alike.
constexpr std::int32_t kProtocolVersion = 551;
constexpr std::int32_t kLoginVersionMismatch = 6;
// A player voted out of a battlefield room asks to come back to it.
constexpr std::int32_t kLoginVotedOut = 3;
constexpr std::int32_t kShowAnnounce = 5;

// eType must be one of the first three Group values; Login refuses kEveryGroup. An nGroupID of 0
// lets the server pick the room. As nCSVersion comes late in the body, a frame cut short before it
// leaves it at 0, which is not 551, so the login is refused as a version mismatch.
struct LoginReq {
    std::int32_t eType = 0;
    std::int64_t lUserID = 0;
    std::string strName;
    std::int32_t nGroupID = 0;
    std::int32_t nMapID = 0;
    bool bGameStarted = false;
    std::int32_t nTerriGuildID = 0;
    std::int32_t nCSVersion = 0;
    std::int64_t lSeqNo = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(eType);
        io.Field(lUserID);
        io.Field(strName);
        io.Field(nGroupID);
        io.Field(nMapID);
        io.Field(bGameStarted);
        io.Field(nTerriGuildID);
        io.Field(nCSVersion);
        io.Field(lSeqNo);
    }
};

// An nResult of 0 means seated, and anything else is the reason for a refusal. A refusal fills in
// only nResult and lUserID, so the group, team and sequence number mean nothing there.
struct LoginAck {
    std::int32_t nResult = 0;
    std::int64_t lUserID = 0;
    std::int32_t nGroupID = 0;
    std::uint8_t btTeam = 0;
    std::int64_t lSeqNo = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nResult);
        io.Field(lUserID);
        io.Field(nGroupID);
        io.Field(btTeam);
        io.Field(lSeqNo);
    }
};

// A positive lTargetID outranks the map and group sent: ChangeGroup then takes both from the room
// that user sits in. Otherwise they are used as sent, with group 0 leaving the choice to the
// server.
struct ChangeGroupReq {
    std::int32_t nGroup = 0;
    std::int32_t nMapID = 0;
    std::int64_t lTargetID = 0;
    bool IsInvite = false;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nGroup);
        io.Field(nMapID);
        io.Field(lTargetID);
        io.Field(IsInvite);
    }
};

// btResult is 0 for a move and 1 for a refusal, in which case nMapID and nGroup name the room the
// player is still in. ChangeGroup does not set strIP and nPort, yet they have to be written,
// because the reader finds the fields behind them only by position.
struct ChangeGroupAck {
    std::int32_t nGroup = 0;
    std::string strIP;
    std::int32_t nPort = 0;
    std::uint8_t btTeam = 0;
    std::int32_t nMapID = 0;
    std::int32_t eType = 0;
    std::uint8_t btResult = 0;
    std::int64_t lTargetID = 0;
    std::int64_t lSeqNo = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nGroup);
        io.Field(strIP);
        io.Field(nPort);
        io.Field(btTeam);
        io.Field(nMapID);
        io.Field(eType);
        io.Field(btResult);
        io.Field(lTargetID);
        io.Field(lSeqNo);
    }
};

struct LeaveAck {
    std::int64_t lUserID = 0;
    std::string strName;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lUserID);
        io.Field(strName);
    }
};

struct ChatReq {
    std::int32_t eType = 0;
    std::string strChat;
    std::int32_t eShowType = 0;
    std::int64_t lUnitID = 0;
    std::uint8_t btGuild = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(eType);
        io.Field(strChat);
        io.Field(eShowType);
        io.Field(lUnitID);
        io.Field(btGuild);
    }
};

// Not the request with a name added: eShowType comes before the text here and after it in ChatReq,
// so the body has to be built anew and cannot be copied across.
struct ChatAck {
    std::int32_t eType = 0;
    std::int32_t eShowType = 0;
    std::string strName;
    std::string strChat;
    std::int64_t lUnitID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(eType);
        io.Field(eShowType);
        io.Field(strName);
        io.Field(strChat);
        io.Field(lUnitID);
    }
};

struct WhisperReq {
    std::int64_t lTarget = 0;
    std::string strText;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lTarget);
        io.Field(strText);
    }
};

// Names the sender where WhisperReq names the receiver. A request body passed on as it is would be
// read with the receiver's number as the sender's and the text as the name.
struct WhisperAck {
    std::int64_t lSender = 0;
    std::string strSenderName;
    std::string strText;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lSender);
        io.Field(strSenderName);
        io.Field(strText);
    }
};

// The whisper room a player looks at, 0 for none.
struct WhisperViewReq {
    std::int64_t lTargetID = 0;

    template <class IO> void Fields(IO& io) { io.Field(lTargetID); }
};

// A whisper room the player deleted.
struct WhisperDelReq {
    std::int64_t lTarget = 0;

    template <class IO> void Fields(IO& io) { io.Field(lTarget); }
};

// A friend action to tell its target about, and the notice the target gets.
struct FriendReq {
    std::uint8_t btType = 0;
    std::int64_t lTargetID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btType);
        io.Field(lTargetID);
    }
};

struct GuildReq {
    std::uint8_t btAction = 0;
    std::int64_t lTarget = 0;
    std::int32_t iValue = 0;
    std::string strName;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btAction);
        io.Field(lTarget);
        io.Field(iValue);
        io.Field(strName);
    }
};

// iSecond stands behind the four fields of GuildReq, so those keep the same places in both
// packets.
struct GuildAck {
    std::uint8_t btAction = 0;
    std::int64_t lTarget = 0;
    std::int32_t iValue = 0;
    std::string strName;
    std::int32_t iSecond = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btAction);
        io.Field(lTarget);
        io.Field(iValue);
        io.Field(strName);
        io.Field(iSecond);
    }
};

struct FriendAck {
    std::uint8_t btType = 0;
    std::string strName;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btType);
        io.Field(strName);
    }
};

// Several neighbours have the same type, such as iValue1 and iValue2. Swapping their Field calls
// still compiles and still reads to the end of the frame; the values merely land in the wrong
// members.
struct ShowOff {
    std::int64_t lUserID = 0;
    std::string strName;
    std::int32_t eType = 0;
    std::int32_t eShowType = 0;
    std::uint8_t btShowKind = 0;
    std::uint8_t btGuild = 0;
    std::string strShowKey;
    std::uint8_t btAction = 0;
    std::int32_t iValue1 = 0;
    std::int32_t iValue2 = 0;
    std::string strValue1;
    std::string strValue2;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lUserID);
        io.Field(strName);
        io.Field(eType);
        io.Field(eShowType);
        io.Field(btShowKind);
        io.Field(btGuild);
        io.Field(strShowKey);
        io.Field(btAction);
        io.Field(iValue1);
        io.Field(iValue2);
        io.Field(strValue1);
        io.Field(strValue2);
    }
};

struct FriendInviteReq {
    std::int64_t lTargetID = 0;
    std::int32_t nGroupID = 0;
    std::int32_t nMapID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lTargetID);
        io.Field(nGroupID);
        io.Field(nMapID);
    }
};

struct FriendInviteAck {
    std::string strName;
    std::int32_t nGroupID = 0;
    std::int32_t nMapID = 0;
    std::int64_t lFriendID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(strName);
        io.Field(nGroupID);
        io.Field(nMapID);
        io.Field(lFriendID);
    }
};

// The channels of a map, one entry per channel in each list.
struct GameRoomListAck {
    std::int32_t iMapID = 0;
    // The four lists run in parallel: entry 0 of each describes the same channel, with its number,
    // the head counts of teams 0 and 1, and whether it has a free seat. Fields does not compare
    // their lengths, so the code that fills them has to push to all four every time, as ListRooms
    // does.
    std::vector<std::int32_t> lstGroup;
    std::vector<std::int32_t> lstTeam1;
    std::vector<std::int32_t> lstTeam2;
    // std::vector<bool> packs its elements and gives out proxy objects, so list code in the reader
    // and writer cannot bind a bool& to one of them.
    std::vector<bool> lstCanEnter;

    template <class IO> void Fields(IO& io)
    {
        io.Field(iMapID);
        io.Field(lstGroup);
        io.Field(lstTeam1);
        io.Field(lstTeam2);
        io.Field(lstCanEnter);
    }
};

struct PvpReq {
    std::int64_t lTargetID = 0;
    std::int32_t nMapID = 0;
    std::int32_t iArenaSerialNo = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lTargetID);
        io.Field(nMapID);
        io.Field(iArenaSerialNo);
    }
};

// iArenaSerialNo sits between the result and the group. That is the one difference from
// RtDuelAnswerAck and PlunderAck, which otherwise list the same fields in the same order.
struct PvpAck {
    std::uint8_t btResult = 0;
    std::int32_t iArenaSerialNo = 0;
    std::int32_t nGroup = 0;
    std::int32_t nMapID = 0;
    std::string strIP;
    std::int32_t nPort = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(iArenaSerialNo);
        io.Field(nGroup);
        io.Field(nMapID);
        io.Field(strIP);
        io.Field(nPort);
    }
};

struct RtDuelInviteReq {
    std::int64_t lTargetID = 0;

    template <class IO> void Fields(IO& io) { io.Field(lTargetID); }
};

struct RtDuelInviteAck {
    std::int64_t lInvitorID = 0;

    template <class IO> void Fields(IO& io) { io.Field(lInvitorID); }
};

struct RtDuelAnswerReq {
    std::uint8_t btResult = 0;
    std::int64_t lInvitorID = 0;
    std::int32_t nMapID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(lInvitorID);
        io.Field(nMapID);
    }
};

struct RtDuelAnswerAck {
    std::uint8_t btResult = 0;
    std::int32_t nGroup = 0;
    std::int32_t nMapID = 0;
    std::string strIP;
    std::int32_t nPort = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(nGroup);
        io.Field(nMapID);
        io.Field(strIP);
        io.Field(nPort);
    }
};

// A change of a unit's HP, life or experience; the request and its echo share it.
struct Defend {
    std::uint8_t m_btAction = 0;
    std::uint8_t m_btAttackTYPE = 0;
    std::int64_t m_lAttackHost = 0;
    std::uint8_t m_btTargetTYPE = 0;
    std::int64_t m_lTargetID = 0;
    std::int32_t m_iDamage = 0;
    bool m_bDie = false;
    std::vector<std::int32_t> m_vDT;
    std::vector<std::int32_t> m_vDV;

    template <class IO> void Fields(IO& io)
    {
        io.Field(m_btAction);
        io.Field(m_btAttackTYPE);
        io.Field(m_lAttackHost);
        io.Field(m_btTargetTYPE);
        io.Field(m_lTargetID);
        io.Field(m_iDamage);
        io.Field(m_bDie);
        io.Field(m_vDT);
        io.Field(m_vDV);
    }
};

struct SaveStageResourceReq {
    std::int32_t nGameDB = 0;
    std::int64_t lCharNo = 0;
    std::int32_t nIndex = 0;
    std::int64_t lGold = 0;
    std::int64_t lExp = 0;
    // The potions the account holds now, after the drinks of the stage.
    std::int64_t lPotion = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nGameDB);
        io.Field(lCharNo);
        io.Field(nIndex);
        io.Field(lGold);
        io.Field(lExp);
        io.Field(lPotion);
    }
};

// Experience comes before gold here, while SaveStageResourceReq has gold first. Both are 64-bit,
// so a mix-up would compile and decode without error: 500 gold and 20 experience would arrive as
// 20 gold and 500 experience.
struct SaveStageResourceAck {
    std::int32_t nResult = 0;
    std::int32_t nIndex = 0;
    std::int64_t lExp = 0;
    std::int64_t lGold = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nResult);
        io.Field(nIndex);
        io.Field(lExp);
        io.Field(lGold);
    }
};

struct SaveStageItemReq {
    std::int32_t iGameDB = 0;
    std::int64_t lCharNo = 0;
    std::int32_t nIndex = 0;
    std::int32_t iItemID = 0;
    std::int64_t lExp = 0;
    std::uint8_t btGrade = 0;
    std::uint8_t btLevel = 0;
    std::uint8_t btTranscend = 0;
    std::uint8_t btReinforce = 0;
    std::uint8_t btLocked = 0;
    // These three arrays have a fixed length that is part of the format. Their elements are
    // written one after another with no count before them, so changing a 3 shifts all that
    // follows. The empty braces zero them, which is what a frame that ends early leaves in place.
    std::uint8_t btGearSet[3] = {};
    std::int32_t iOption[3] = {};
    float fOptionRate[3] = {};

    template <class IO> void Fields(IO& io)
    {
        io.Field(iGameDB);
        io.Field(lCharNo);
        io.Field(nIndex);
        io.Field(iItemID);
        io.Field(lExp);
        io.Field(btGrade);
        io.Field(btLevel);
        io.Field(btTranscend);
        io.Field(btReinforce);
        io.Field(btLocked);
        // The loop variables have to be references: the reader stores each value through them, and
        // a copy would leave the arrays at zero.
        for (auto& set : btGearSet) {
            io.Field(set);
        }
        for (auto& option : iOption) {
            io.Field(option);
        }
        for (auto& rate : fOptionRate) {
            io.Field(rate);
        }
    }
};

struct SaveStageItemAck {
    std::int32_t nResult = 0;
    std::int32_t nIndex = 0;
    std::int64_t lGUID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nResult);
        io.Field(nIndex);
        io.Field(lGUID);
    }
};

struct MonSpawnAck {
    std::int32_t iSpawnID = 0;

    template <class IO> void Fields(IO& io) { io.Field(iSpawnID); }
};

// btSlot is the host's team number as TeamFor gave it, not a position in the member list.
struct RaidHostAck {
    std::uint8_t btSlot = 0;

    template <class IO> void Fields(IO& io) { io.Field(btSlot); }
};

// The guild war's phase; the spans are milliseconds.
struct TerritoryAck {
    std::uint8_t btBattle = 0;
    double tStart = 0;
    double tEnd = 0;
    // The last day of the weekend (0 Sunday).
    std::uint8_t btTheEnd = 0;
    std::int32_t iGenSecond = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btBattle);
        io.Field(tStart);
        io.Field(tEnd);
        io.Field(btTheEnd);
        io.Field(iGenSecond);
    }
};

// The battlefield's and the plunder's daily windows: start second of the day, length.
struct BattleScheduleAck {
    // An index pairs the two lists: iDuration[i] belongs to the window that starts at iStart[i]. A
    // window that opens at 20:00 has the start 20 * 3600 = 72000.
    std::vector<std::int32_t> iStart;
    std::vector<std::int32_t> iDuration;

    template <class IO> void Fields(IO& io)
    {
        io.Field(iStart);
        io.Field(iDuration);
    }
};

struct PlunderReq {
    std::int32_t iMapID = 0;
    std::int32_t iGuildNo = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(iMapID);
        io.Field(iGuildNo);
    }
};

struct PlunderAck {
    std::uint8_t btResult = 0;
    std::int32_t nGroup = 0;
    std::int32_t nMapID = 0;
    std::string strIP;
    std::int32_t nPort = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(nGroup);
        io.Field(nMapID);
        io.Field(strIP);
        io.Field(nPort);
    }
};

struct TerritoryEndReq {
    std::int32_t nGroupID = 0;
    std::int32_t nTerriGuildID = 0;
    std::int64_t lAttacker = 0;
    std::int64_t lDefender = 0;
    std::uint8_t btTerritoryID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nGroupID);
        io.Field(nTerriGuildID);
        io.Field(lAttacker);
        io.Field(lDefender);
        io.Field(btTerritoryID);
    }
};

// Repeats the first four fields of TerritoryEndReq and leaves out btTerritoryID, so the two bodies
// differ in length.
struct TerritoryEndAck {
    std::int32_t nGroupID = 0;
    std::int32_t nTerriGuildID = 0;
    std::int64_t lAttacker = 0;
    std::int64_t lDefender = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(nGroupID);
        io.Field(nTerriGuildID);
        io.Field(lAttacker);
        io.Field(lDefender);
    }
};

// Five 32-bit numbers stand in a row between lAccountNo and btWin, so a Field call in the wrong
// place goes unnoticed until somebody looks at the values.
struct PlunderPointReq {
    std::int64_t lAccountNo = 0;
    std::int32_t iGuildNo = 0;
    std::int32_t iPoint = 0;
    std::int32_t iPlunderPoint = 0;
    std::int32_t iBattlePoint = 0;
    std::int32_t iDefGuildNo = 0;
    std::uint8_t btWin = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lAccountNo);
        io.Field(iGuildNo);
        io.Field(iPoint);
        io.Field(iPlunderPoint);
        io.Field(iBattlePoint);
        io.Field(iDefGuildNo);
        io.Field(btWin);
    }
};

struct PlunderPointAck {
    std::int64_t lAccountNo = 0;
    std::int32_t iGuildPoint = 0;
    std::int32_t iGuildRank = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lAccountNo);
        io.Field(iGuildPoint);
        io.Field(iGuildRank);
    }
};

// Live plunder counters, one index per defended side.
struct GuildBattleInfoAck {
    // The seven lists are parallel, so each side needs an entry in all of them. nPassSecond is one
    // number for the whole packet and follows the last list.
    std::vector<std::int32_t> lstGuildNo;
    std::vector<std::string> lstGuildName;
    std::vector<std::int32_t> lstSymbol;
    std::vector<std::int32_t> lstTerritory;
    // One byte per count: 255 is the highest it can show, and 256 cast to it would arrive as 0.
    std::vector<std::uint8_t> lstAtkCount;
    std::vector<std::uint8_t> lstDefCount;
    std::vector<std::int32_t> lstSecond;
    std::int32_t nPassSecond = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(lstGuildNo);
        io.Field(lstGuildName);
        io.Field(lstSymbol);
        io.Field(lstTerritory);
        io.Field(lstAtkCount);
        io.Field(lstDefCount);
        io.Field(lstSecond);
        io.Field(nPassSecond);
    }
};

// A frame of one packet with nothing before its body.
template <class Packet> engine::ByteVector Encode(std::int16_t id, Packet packet)
{
    wire::Writer writer(id);
    // Fields is not const, because the reader writes through it too. That is why Encode takes its
    // packet by value: the call works on a copy, and a const packet can be encoded as well.
    packet.Fields(writer);
    // An empty result stands for a frame that grew too long; SocketRooms::Send looks for that and
    // does not pass it on.
    return writer.Finish();
}

// Reads a body behind the pre-data; fields the frame does not hold keep defaults.
template <class Packet> Packet Decode(engine::ByteSpan frame)
{
    Packet packet;
    wire::Reader reader(frame);
    // Has to come before Fields, or the bytes ahead of the body would be read as the first fields.
    // Encode writes none, so the two do not mirror each other.
    reader.SkipPreData();
    packet.Fields(reader);
    // Whether the reader ran out is not passed on: the caller cannot tell a missing field from one
    // sent as zero.
    return packet;
}

// The element name of list items that are nested defend packets.
constexpr const char* kDefendReqName = "CS_DEFEND_REQ";
constexpr const char* kDefendAckName = "CS_DEFEND_ACK";

} // namespace devserver::packets
