#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/net/lib/CPacket.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_EQUIPITEMINFO.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/net/packets/CS_CHANGEGROUP_ACK.h"
#include "game/net/packets/CS_DEFENDLIST_ACK.h"
#include "game/net/packets/CS_DEFENDLIST_REQ.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/net/packets/CS_LOGIN_ACK.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"

using W6NetLib::CBody;
using W6NetLib::CPacket;

namespace {

// Hex bytes separated by blanks; "00*24" stands for 24 zero bytes.
std::vector<std::uint8_t> Hex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const auto star = token.find('*');
        const auto value = static_cast<std::uint8_t>(std::stoi(token.substr(0, star), nullptr, 16));
        const int nRepeat = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
        bytes.insert(bytes.end(), static_cast<std::size_t>(nRepeat), value);
    }
    return bytes;
}

// The body bytes behind the header of a packet that holds only `body`.
std::vector<std::uint8_t> Encode(CBody& body)
{
    CPacket packet(static_cast<short>(CS_PROTOCOL::CS_BASE));
    packet.Write(body);
    packet.SetSize();
    EXPECT_FALSE(packet.IsFailed());
    const auto* begin = packet.GetBuffer();
    return {begin + CPacket::m_wHeaderSize, begin + packet.GetSize()};
}

// Reads `body` out of a received frame whose body is `bytes`.
void Decode(const std::vector<std::uint8_t>& bytes, CBody& body)
{
    CPacket packet(static_cast<short>(CS_PROTOCOL::CS_BASE));
    packet.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    packet.SetSize();
    packet.Rewind(CPacket::m_wHeaderSize);
    packet.Read(body);
}

template <class T> Shared<CBody> Empty()
{
    return Shared<T>::Make();
}

struct RoundTrip {
    std::string strName;
    std::function<Shared<CBody>()> make;
    std::function<Shared<CBody>()> empty;
    std::string strBytes;
};

Shared<CBody> MakeCharTrigger()
{
    auto vTrigger = Shared<CC_TRIGGER>::Make();
    vTrigger->m_vCounts = {1, 2};
    auto vBody = Shared<CC_CHAR_TRIGGER>::Make(vTrigger);
    vBody->m_iTriggerID = 7;
    vBody->m_lUnitID = 0x0102030405060708;
    return vBody;
}

Shared<CBody> MakeEnter()
{
    auto vBody = Shared<CC_ENTER>::Make();
    auto vSkill = Shared<CC_SKILL>::Make();
    vSkill->m_vLevels = {1, 2};
    vSkill->m_iSkillID = 300;
    vSkill->m_bEquip = true;
    vBody->m_vSKILLs.push_back(vSkill);
    vBody->m_vDATA->m_iHP = 100;
    vBody->m_btTEAM = 1;
    vBody->m_lUnitID = 9;
    vBody->m_iClassID = 2;
    vBody->m_bReply = true;
    vBody->m_iGuildSymbolID = -1;
    vBody->m_strNickName = "Kim";
    auto vAncient = Shared<CC_ANCIENT>::Make();
    vAncient->m_iGroupID = 4;
    vAncient->m_bApplying = true;
    vBody->m_vANCIENTs.push_back(vAncient);
    return vBody;
}

Shared<CBody> MakeEquipItemInfo()
{
    auto vBody = Shared<CC_EQUIPITEMINFO>::Make();
    vBody->m_lUnitID = 5;
    vBody->m_iItemID = {1001};
    vBody->m_iTranscendence = {2};
    vBody->m_iReinforce = {3};
    vBody->m_iUpgrade = {4};
    vBody->m_btGrade = {5};
    vBody->m_lGUID = {9};
    vBody->m_iOption = {{10, 11}};
    vBody->m_fOptionRate = {{0.5f}};
    return vBody;
}

Shared<CBody> MakeDefendListAck()
{
    auto vDefend = Shared<CS_DEFEND_ACK>::Make();
    vDefend->m_btAttackTYPE = 2;
    vDefend->m_lAttackHost = 77;
    vDefend->m_btTargetTYPE = 1;
    vDefend->m_lTargetID = 10001;
    vDefend->m_iDamage = -5;
    vDefend->m_vDT = {1};
    vDefend->m_vDV = {5};
    auto vBody = Shared<CS_DEFENDLIST_ACK>::Make();
    vBody->lstDefend.push_back(vDefend);
    return vBody;
}

Shared<CBody> MakeChangeGroupAck()
{
    auto vBody = Shared<CS_CHANGEGROUP_ACK>::Make();
    vBody->nGroup = 3;
    vBody->strIP = "10.0.0.2";
    vBody->nPort = 7001;
    vBody->btTeam = 1;
    vBody->nMapID = 4;
    vBody->eType = GROUP_TYPE::CHAT_GUILD;
    vBody->lSeqNo = 42;
    return vBody;
}

Shared<CBody> MakeGuildBattleInfo()
{
    auto vBody = Shared<CS_GUILDBATTLEINFO_ACK>::Make();
    vBody->lstGuildNo = {7};
    vBody->lstGuildName = {"ab"};
    vBody->lstSymbol = {3};
    vBody->lstTerritory = {1};
    vBody->lstAtkCount = {2};
    vBody->lstDefCount = {0};
    vBody->lstSecond = {60};
    vBody->nPassSecond = 30;
    return vBody;
}

// A representative body of each shape, with the bytes a peer must see.
const std::vector<RoundTrip> kRoundTrips = {
    {"nested body with its base's field first", MakeCharTrigger, Empty<CC_CHAR_TRIGGER>,
     "14 00  00  05 00 49 6E 74 33 32  02 00 00 00  01 00 00 00  02 00 00 00"
     "  07 00 00 00  08 07 06 05 04 03 02 01"},
    {"lists of nested bodies named by class", MakeEnter, Empty<CC_ENTER>,
     "0F 00 43 43 5F 43 48 41 52 5F 54 52 49 47 47 45 52  00 00 00 00"
     "  0E 00 43 43 5F 43 48 41 52 5F 41 43 54 49 4F 4E  00 00 00 00"
     "  08 00 43 43 5F 53 4B 49 4C 4C  01 00 00 00"
     "    18 00  05 00 49 6E 74 33 32 02 00 00 00 01 00 00 00 02 00 00 00  2C 01 00 00  01"
     "  07 00 43 43 5F 49 54 45 4D  00 00 00 00"
     "  0A 00 43 43 5F 43 4F 53 54 55 4D 45  00 00 00 00"
     "  4D 00  00*32  64 00 00 00  00*41"
     "  01  09 00*7  02 00 00 00  01  00  FF FF FF FF  00 00  03 00 4B 69 6D"
     "  00*4  00*4  00*8  00  00*4"
     "  0A 00 43 43 5F 41 4E 43 49 45 4E 54  01 00 00 00  06 00 04 00 00 00 01 00"
     "  00 00 00 00"},
    {"lists of lists, bytes and longs", MakeEquipItemInfo, Empty<CC_EQUIPITEMINFO>,
     "05 00*7"
     "  05 00 49 6E 74 33 32 01 00 00 00 E9 03 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 02 00 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 03 00 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 04 00 00 00"
     "  04 00 42 79 74 65 01 00 00 00 05"
     "  05 00 49 6E 74 36 34 01 00 00 00 09 00*7"
     "  06 00 4C 69 73 74 60 31 01 00 00 00  05 00 49 6E 74 33 32 02 00 00 00 0A 00 00 00 0B 00 00 00"
     "  06 00 4C 69 73 74 60 31 01 00 00 00  06 00 53 69 6E 67 6C 65 01 00 00 00 00 00 00 3F"},
    {"list of nested packet bodies", MakeDefendListAck, Empty<CS_DEFENDLIST_ACK>,
     "0D 00 43 53 5F 44 45 46 45 4E 44 5F 41 43 4B  01 00 00 00"
     "  36 00  00  02  4D 00*7  01  11 27 00*6  FB FF FF FF  00"
     "  05 00 49 6E 74 33 32 01 00 00 00 01 00 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 05 00 00 00"},
    {"strings and an enum", MakeChangeGroupAck, Empty<CS_CHANGEGROUP_ACK>,
     "03 00 00 00  08 00 31 30 2E 30 2E 30 2E 32  59 1B 00 00  01  04 00 00 00  02 00 00 00  00"
     "  00*8  2A 00*7"},
    {"list of strings beside lists of bytes", MakeGuildBattleInfo, Empty<CS_GUILDBATTLEINFO_ACK>,
     "05 00 49 6E 74 33 32 01 00 00 00 07 00 00 00"
     "  06 00 53 74 72 69 6E 67 01 00 00 00 02 00 61 62"
     "  05 00 49 6E 74 33 32 01 00 00 00 03 00 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 01 00 00 00"
     "  04 00 42 79 74 65 01 00 00 00 02"
     "  04 00 42 79 74 65 01 00 00 00 00"
     "  05 00 49 6E 74 33 32 01 00 00 00 3C 00 00 00"
     "  1E 00 00 00"},
};

} // namespace

TEST(PacketClasses, BodiesHaveTheirWireBytesAndReadBackWhole)
{
    for (const auto& test : kRoundTrips) {
        SCOPED_TRACE(test.strName);
        const auto expected = Hex(test.strBytes);
        auto vSent = test.make();
        EXPECT_EQ(Encode(*vSent), expected);

        // A fresh object of the same class, read from the bytes, writes them again.
        auto vRead = test.empty();
        Decode(expected, *vRead);
        EXPECT_EQ(Encode(*vRead), expected);
    }
}

TEST(PacketClasses, ObjectActionListCarriesWholeFramesWithTheirPreData)
{
    auto vAction = Shared<CC_ACTION>::Make();
    vAction->m_btNetHostTYPE = 4;
    vAction->m_lNetHostID = 3;
    vAction->m_iSEED = 99;
    CS_OBJACTION carrier(vAction);
    carrier.SetObj(5, 0x1234, 3);
    auto item = carrier.Make();
    ASSERT_TRUE(item);
    CS_OBJACTIONLIST sent;
    sent.lstObjAction.push_back(*item);

    CPacket packet(static_cast<short>(CS_OBJACTIONLIST::kID));
    packet.Write(sent);
    packet.SetSize();
    const std::vector<std::uint8_t> frame(packet.GetBuffer(), packet.GetBuffer() + packet.GetSize());
    EXPECT_EQ(frame, Hex("4D 00  00*8  00 00  00  00  35 10"
                         "  07 00 43 50 61 63 6B 65 74  01 00 00 00"
                         "  30 00  00*8  08 00  03  00  16 10"
                         "    06 05  0B 34 12 00*6  09 03 00 00 00"
                         "    0E 00  00  04  03 00*7  63 00 00 00"));

    // The receiver takes each item out whole, then reads its pre-data and its body.
    CPacket received;
    received.Copy(packet);
    received.Rewind(CPacket::m_wHeaderSize);
    CS_OBJACTIONLIST list;
    received.Read(list);
    ASSERT_EQ(list.lstObjAction.size(), 1u);
    auto& inner = list.lstObjAction[0];
    std::uint8_t btObjType = 0;
    std::int64_t lObjID = 0;
    std::int32_t nSeq = 0;
    CS_OBJACTION::GetObj(inner, btObjType, lObjID, nSeq);
    EXPECT_EQ(btObjType, 5);
    EXPECT_EQ(lObjID, 0x1234);
    EXPECT_EQ(nSeq, 3);
    CS_OBJACTION carried(inner.GetSubData());
    inner.Read(carried);
    auto vCarried = carried.sub.As<CC_ACTION>();
    ASSERT_TRUE(vCarried);
    EXPECT_FALSE(vCarried->m_bDeleted);
    EXPECT_EQ(vCarried->m_btNetHostTYPE, 4);
    EXPECT_EQ(vCarried->m_lNetHostID, 3);
    EXPECT_EQ(vCarried->m_iSEED, 99);
}

TEST(PacketClasses, CutOrForeignBodiesStopSilentlyWithDefaults)
{
    {
        SCOPED_TRACE("an empty stick command keeps its released direction");
        CC_JOYCMD body;
        Decode({}, body);
        EXPECT_EQ(body.m_iMoveDIR, -1);
        EXPECT_TRUE(body.m_vCMDs.empty());
    }
    {
        SCOPED_TRACE("a chat line cut after its show type: its kind starts at zero like any field");
        CC_CHAT body;
        Decode(Hex("01 00 00 00  00 00 00 00  1F 00*7  05 00 00 00"), body);
        EXPECT_EQ(body.m_eTYPE, GROUP_TYPE::CHAT_CHANNEL);
        EXPECT_EQ(body.m_lUnitID, 0x1F);
        EXPECT_EQ(body.m_eShowType, SHOW_TYPE::Announce);
        EXPECT_EQ(body.m_eShowKind, SHOW_KIND::Level);
        EXPECT_EQ(body.m_strMSG, "");
    }
    {
        SCOPED_TRACE("a login answer cut inside its last number");
        CS_LOGIN_ACK body;
        Decode(Hex("05 00 00 00  08 07 06 05 04 03 02 01  02 00 00 00  01  2A 00 00"), body);
        EXPECT_EQ(body.nResult, 5);
        EXPECT_EQ(body.lUserID, 0x0102030405060708);
        EXPECT_EQ(body.nGroupID, 2);
        EXPECT_EQ(body.btTeam, 1);
        EXPECT_EQ(body.lSeqNo, 0);
    }
    {
        SCOPED_TRACE("a group change cut inside its address");
        CS_CHANGEGROUP_ACK body;
        Decode(Hex("03 00 00 00  08 00 31 30 2E"), body);
        EXPECT_EQ(body.nGroup, 3);
        EXPECT_EQ(body.strIP, "");
        EXPECT_EQ(body.nPort, 0);
        EXPECT_EQ(body.eType, GROUP_TYPE::GAME_ROOM);
    }
    {
        SCOPED_TRACE("a nested trigger longer than the frame");
        CC_CHAR_TRIGGER body;
        Decode(Hex("14 00  00  05 00 49 6E 74 33 32  02 00 00 00  01 00 00 00"), body);
        EXPECT_EQ(body.m_iTriggerID, 0);
        EXPECT_EQ(body.m_lUnitID, 0);
    }
    {
        SCOPED_TRACE("an echoed hit list under its request's element name");
        CS_DEFENDLIST_ACK body;
        Decode(Hex("0D 00 43 53 5F 44 45 46 45 4E 44 5F 52 45 51  01 00 00 00  00"), body);
        EXPECT_TRUE(body.lstDefend.empty());
    }
}

TEST(PacketClasses, EveryRelayedSubIDMakesItsBodyClass)
{
    struct Case {
        short wSubID;
        std::string_view strName;
    };
    const Case cases[] = {
        {1, "CC_CHAT"},
        {2, "CC_ENTER"},
        {3, "CC_JOYCMD"},
        {4, "CC_RUN_TO"},
        {5, "CC_CHAR_TRIGGER"},
        {6, "CC_TRIGGER"},
        {7, "CC_CHAR_ACTION"},
        {8, "CC_ACTION"},
        {9, "CC_CHAR_UNIT"},
        {10, "CC_UNIT"},
        {11, "CC_FIXLOCATION"},
        {12, "CC_ARENAGIVEUP"},
        {13, "CC_BATTLEFIELDINFO"},
        {15, "CC_EQUIPITEMINFO"},
        {17, "CC_GUILD_LEAGUE"},
        {14, "CC_NONE"},
        {16, "CC_NONE"},
        {18, "CC_NONE"},
        {-1, "CC_NONE"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.wSubID);
        const auto vBody = MakeRelayedBody(test.wSubID);
        ASSERT_TRUE(vBody);
        EXPECT_EQ(vBody->TypeName(), test.strName);
        if (test.strName != "CC_NONE") {
            EXPECT_EQ(RelayedSubID(*vBody), static_cast<CC_PROTOCOL>(test.wSubID));
        }
    }
}

TEST(PacketClasses, BuildingConstructorsTakeANullAsADefaultBody)
{
    EXPECT_TRUE(CC_CHAR_TRIGGER(nullptr).m_vTrigger);
    EXPECT_TRUE(CC_CHAR_ACTION(nullptr).m_vAction);
    EXPECT_TRUE(CC_ENTER(nullptr).m_vDATA);

    auto vAction = Shared<CC_ACTION>::Make();
    EXPECT_EQ(CC_CHAR_ACTION(vAction).m_vAction.Get(), vAction.Get());

    const std::vector<Shared<CS_DEFEND_REQ>> vQueued = {Shared<CS_DEFEND_REQ>::Make(),
                                                        Shared<CS_DEFEND_REQ>::Make()};
    CS_DEFENDLIST_REQ list(vQueued);
    ASSERT_EQ(list.lstDefend.size(), 2u);
    EXPECT_EQ(list.lstDefend[1].Get(), vQueued[1].Get());
}
