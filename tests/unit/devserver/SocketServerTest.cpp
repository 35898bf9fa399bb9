// The stand-in's socket port as a client meets it: the real program over loopback,
// spoken to with hand-written frames by a peer that shares none of its code.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "SocketPeer.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;

// Packet ids as they stand in a frame's header: 16 bits and signed, which is why a later test can
// send -5. A number changed here alone still compiles and shows up only at run time, as an answer
// that does not come or a frame that compares unequal.
constexpr std::int16_t kLoginReq = 4098;
constexpr std::int16_t kLoginAck = 4099;
constexpr std::int16_t kBattleScheduleAck = 4177;
constexpr std::int16_t kBattlefieldStatusAck = 4159;
constexpr std::int16_t kChangeGroupReq = 4100;
constexpr std::int16_t kChangeGroupAck = 4101;
constexpr std::int16_t kLeaveReq = 4104;
constexpr std::int16_t kLeaveAck = 4105;
constexpr std::int16_t kChatReq = 4107;
constexpr std::int16_t kFriendInviteReq = 4120;
constexpr std::int16_t kFriendInviteAck = 4121;
constexpr std::int16_t kGameRoomListReq = 4126;
constexpr std::int16_t kGameRoomListAck = 4127;
constexpr std::int16_t kChatAck = 4108;
// Used in both directions: the server passes on the sender's own frame, so the tests compare what
// arrives with the very bytes they sent. The same holds for kObjActionList and kShowOff, while
// requests ending in Req are answered under a separate Ack id.
constexpr std::int16_t kBroadcasting = 4109;
constexpr std::int16_t kPvpReq = 4110;
constexpr std::int16_t kPvpAck = 4111;
constexpr std::int16_t kDefendReq = 4113;
constexpr std::int16_t kDefendAck = 4114;
constexpr std::int16_t kObjActListReq = 4116;
constexpr std::int16_t kSaveStageResourceReq = 4122;
constexpr std::int16_t kSaveStageResourceAck = 4123;
constexpr std::int16_t kSaveStageItemReq = 4124;
constexpr std::int16_t kSaveStageItemAck = 4125;
constexpr std::int16_t kObjActListAck = 4117;
constexpr std::int16_t kObjAction = 4118;
constexpr std::int16_t kRtDuelInviteReq = 4133;
constexpr std::int16_t kRtDuelInviteAck = 4134;
constexpr std::int16_t kRtDuelAnswerReq = 4135;
constexpr std::int16_t kRtDuelAnswerAck = 4136;
constexpr std::int16_t kWhisperReq = 4143;
constexpr std::int16_t kWhisperAck = 4144;
constexpr std::int16_t kDefendListReq = 4147;
constexpr std::int16_t kDefendListAck = 4148;
constexpr std::int16_t kObjActionList = 4149;
constexpr std::int16_t kShowOff = 4155;
constexpr std::int16_t kMonSpawnAck = 4162;
constexpr std::int16_t kRaidHostAck = 4167;

// SetUp writes both stages into the stage chart, the arena with type 6 and the mission with type
// 0. The type decides the seating: 6001 puts two opponents in a room on teams 0 and 1, 6002 puts
// its players on team 0. The monspawn controls spell 6002 out in their text, so both places must
// change together.
constexpr int kArenaStage = 6001;
constexpr int kMissionStage = 6002;

// A login answer's body: result, user, group, team, sequence number.
Bytes LoginAnswer(std::int32_t result, std::int64_t user, std::int32_t group, std::uint8_t team,
                  std::int64_t sequence)
{
    // The fields start at offsets 0, 4, 12, 16 and 17 and make 25 bytes, or 41 with the 16-byte
    // frame header. A refusal has the same layout, with group, team and sequence left at 0.
    return Join({Le32(static_cast<std::uint32_t>(result)),
                 Le64(static_cast<std::uint64_t>(user)),
                 Le32(static_cast<std::uint32_t>(group)),
                 {team},
                 Le64(static_cast<std::uint64_t>(sequence))});
}

// The body of an object-action item: the object's type, id and sequence number as
// pre-data, then a nested body whose first field is the deletion flag.
Bytes ObjectAction(std::uint8_t type, std::int64_t id, std::int32_t sequence, std::uint8_t marker)
{
    // Each pre-data value follows a tag byte: 6 before one byte, 11 before 64 bits, 9 before 32
    // bits. Le16(2) is then the length of the nested body, which is the flag 0 and the marker.
    // That makes 20 bytes, 36 with the header. The marker only lets a test tell two states of one
    // object apart.
    const Bytes rest = Join({{6, type},
                             {11},
                             Le64(static_cast<std::uint64_t>(id)),
                             {9},
                             Le32(static_cast<std::uint32_t>(sequence)),
                             Le16(2),
                             {0, marker}});
    // The last argument counts the pre-data items in front of the body: three here, one for a
    // broadcast that names its receiver.
    return Frame(kObjAction, rest, 10, 3);
}

Bytes ObjectList(const std::vector<Bytes>& items)
{
    // Str puts a two-byte length before the text, so the name takes 9 bytes and the item count
    // starts at body offset 9, where the packing test reads it. The items are whole frames with
    // their headers; each begins with its own length, so nothing separates them.
    Bytes rest = Join({Str("CPacket"), Le32(static_cast<std::uint32_t>(items.size()))});
    for (const auto& item : items) {
        rest.insert(rest.end(), item.begin(), item.end());
    }
    return Frame(kObjActionList, rest);
}

// A hit: action 0, attacker a character with host 777, the target, damage and its parts.
Bytes Hit(std::int64_t target, std::int32_t damage)
{
    // Host 777 is neither of the users logged in by the hit tests, and the echoes are expected to
    // carry it unchanged. The two Int32 lists hold one element each, first 4 and then the whole
    // damage. A negative amount such as -30 goes out as its two's complement.
    return Join({{0, 2},
                 Le64(777),
                 {3},
                 Le64(static_cast<std::uint64_t>(target)),
                 Le32(static_cast<std::uint32_t>(damage)),
                 {0},
                 Str("Int32"),
                 Le32(1),
                 Le32(4),
                 Str("Int32"),
                 Le32(1),
                 Le32(static_cast<std::uint32_t>(damage))});
}

Bytes Nested(const Bytes& body)
{
    // The length counts the body alone, unlike a frame's length, which includes the header:
    // Nested({1}) gives the bytes 1, 0, 1. It has 16 bits, so the body must not exceed 65535
    // bytes.
    return Join({Le16(static_cast<std::uint16_t>(body.size())), body});
}

// Gives each test a server process of its own over an emptied folder, so login sequence numbers
// and room numbers start at 1 and can be expected exactly. Tests speak through SocketPeer on the
// socket port and steer or inspect the server through its /control/ addresses. Peers held in a
// test's body are gone before TearDown stops the server.
class SocketServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        ASSERT_TRUE(engine::Settings::LoadFrom(installed).Ok());
        m_root = engine::Settings::DataFolder() / "socket";
        // The path is the same for every test of the fixture. Guilds, accounts or items left from
        // the test before would change the numbers and item counts that tests expect.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        ASSERT_TRUE(UseTestKeysDeployment(installed, m_root / "deployment.json"));

        auto stages = engine::Json::Array();
        // Chart cells hold the Base64 of a decimal text, numbers included: the stage id goes in as
        // the encoded text "6001", not as a JSON number.
        for (const auto& [id, type] : {std::pair{kArenaStage, 6}, std::pair{kMissionStage, 0}}) {
            auto row = engine::Json::Object();
            row.Set("iID", engine::Base64Encode(std::to_string(id)));
            row.Set("btType", engine::Base64Encode(std::to_string(type)));
            stages.Add(std::move(row));
        }
        auto chart = engine::Json::Object();
        chart.Set("JQ_STAGE_CHART", std::move(stages));
        // A class row, so that the arena's players can be given a character.
        auto classRow = engine::Json::Object();
        classRow.Set("iID", engine::Base64Encode("1"));
        auto classes = engine::Json::Array();
        classes.Add(std::move(classRow));
        chart.Set("JQ_CLASS_CHART", std::move(classes));
        // An item a stage can drop.
        auto itemRow = engine::Json::Object();
        itemRow.Set("iID", engine::Base64Encode("1001"));
        auto items = engine::Json::Array();
        items.Add(std::move(itemRow));
        chart.Set("JQ_ITEM_CHART", std::move(items));
        // All three tables go into the one chart file, although it is named after the stages. The
        // file name is given twice, in the path and as an argument of its own, and the two must
        // stay the same.
        ASSERT_TRUE(engine::SaveDataFile(m_root / "package/Charts/jq_stage_chart.vorp", "jq_stage_chart.vorp",
                                         engine::Settings::DataFileSalt(), chart)
                        .Ok());
        // Guild 42 of users 11 and 12: only members enter a guild's chat room.
        ASSERT_TRUE(
            engine::WriteFileAtomic(m_root / "state/guilds.json",
                                    std::string_view(R"({"nextGuild": 43, "guilds": [{"no": 42, "name": "Oak",
                                                "members": [{"account": 11, "position": 255}, {"account": 12}]}]})"))
                .Ok());
        // Started last, so that the chart and the guild file are on disk before the process runs.
        m_server = std::make_unique<ServerProcess>(m_root / "state", m_root / "package");
        // When an assertion in SetUp fails, GoogleTest skips the test's body but still calls
        // TearDown. The server's error output is added to the message because the process itself
        // is the likeliest place to find out why there is no port.
        ASSERT_GT(m_server->SocketPort(), 0) << m_server->ErrorOutput();
    }

    void TearDown() override
    {
        // The pointer is null when SetUp stopped before the server was made. The exit code is
        // checked after every test, so a server that ends with an error fails the test even if its
        // answers all matched.
        if (m_server) {
            EXPECT_EQ(m_server->Stop(), 0);
        }
        ::unsetenv("SOLVANE_DEPLOYMENT");
    }

    // Each call opens a separate connection with its own scramble counters, starting at 0. One
    // test can hold several sessions, even of the same user, and can drop one by resetting its
    // pointer.
    std::unique_ptr<SocketPeer> Connect() const
    {
        return std::make_unique<SocketPeer>(m_server->SocketPort());
    }

    // Logs a session in and gives the answer's body.
    static Bytes LogIn(SocketPeer& peer, std::int32_t type, std::int64_t user, const std::string& name,
                       std::int32_t map = 0, std::int32_t group = 0)
    {
        // Mind the order: this helper takes the map before the group, LoginRequest takes the group
        // before the map. Both are 32-bit numbers, so swapping them would compile and seat the
        // session in another room.
        peer.Send(Frame(kLoginReq, LoginRequest(type, user, name, group, map)));
        const auto answer = peer.ReceiveId(kLoginAck);
        // A player's chat login also hears the guild war's phase and the daily windows,
        // a game-room login the daily windows and the battlefield's status.
        const Bytes body = answer ? BodyOf(*answer) : Bytes();
        // The size is checked first because a missing answer leaves the body empty and there would
        // be no four bytes to read. A refused login is not followed by further frames, so waiting
        // for them would fail the test.
        const bool admitted = body.size() >= 4 && Bytes(body.begin(), body.begin() + 4) == Le32(0);
        // The frames that follow a login are taken off the connection here. Left in place, they
        // would turn up in the test's next Drain, which is usually compared with an exact list. A
        // guild login, type 2, gets neither of them.
        if (admitted && (type == 0 || type == 1)) {
            EXPECT_TRUE(peer.ReceiveId(kBattleScheduleAck));
        }
        if (admitted && type == 0) {
            EXPECT_TRUE(peer.ReceiveId(kBattlefieldStatusAck));
        }
        // Empty when no answer came, which TeamOf and GroupOf turn into -1, so the caller's
        // comparison fails instead of reading past the end.
        return body;
    }

    // The team byte of a login answer.
    static int TeamOf(const Bytes& answer) { return answer.size() > 16 ? answer[16] : -1; }
    // Reads the low two bytes of the group at offsets 12 and 13, which covers groups up to 65535:
    // guild 42 is the bytes 42 and 0. The size check asks for the whole four-byte field.
    static std::int32_t GroupOf(const Bytes& answer)
    {
        return answer.size() > 15 ? static_cast<std::int32_t>(answer[12] | answer[13] << 8) : -1;
    }

    // Gives the HTTP status alone: the tests expect 200 for an accepted command and 400 for one
    // with a bad argument. The target's text goes into the address as it stands, so spaces must
    // already be written as %20.
    int Control(const std::string& target) const { return m_server->Get("/control/" + target).status; }

    // An account on device "dev-<id>" with one character and an arena key: its serial
    // and its character's.
    std::pair<std::string, std::string> ArenaPlayer(const std::string& id) const
    {
        // The id is pasted into the JSON text without escaping, so it must hold no quotes or
        // backslashes. Adjacent raw strings are joined by the compiler before the additions run,
        // which is how the MaxTime value ends up in the same row.
        const auto added =
            m_server->Get("/control/account",
                          R"({"id": ")" + id + R"(", "nickname": ")" + id + R"(", "device": "dev-)" + id +
                              R"(", "tables": {"2": [{"Type": "304", "Count": "1", "MaxTime": )"
                              R"("2020-01-01 00:00:00"}]}, "characters": [{"slot": 0}]})");
        EXPECT_EQ(added.status, 200) << added.body;
        const std::string account = engine::Json::Parse(added.body).tree["serial"].Text();
        // Table 3 holds the account's characters. Without one the second serial is empty, and a
        // test that turns it into a number stops with an exception at that point.
        const auto characters = LoadedTable(*m_server, account, 3);
        return {account, characters.empty() ? "" : characters.front().at("Serial No")};
    }

    // The arena's fee check with a key, from the player's device.
    engine::Json FeeCheck(const std::string& id, const std::pair<std::string, std::string>& player) const
    {
        // The device is named in the parameters and again in the header, both as "dev-" and the
        // id, matching the device ArenaPlayer registered. The id passed here must therefore be the
        // one the player was made with.
        return m_server->Call("world1", "jq_1vs1arena_check_fee",
                              {{"TOKEN", "01"},
                               {"strDeviceID", "dev-" + id},
                               {"lAccNo", player.first},
                               {"lCharNo", player.second},
                               {"btFeeType", "1"},
                               {"btTutorial", "0"}},
                              {{"Device-Id", "dev-" + id}});
    }

    // The server's state folder, its package folder and the test deployment file all lie under
    // this one folder.
    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
};

// Checks the test's own scrambler against fixed bytes, with no server running. The socket tests
// build their frames with it, so if this one fails, failures there say little about the server.
TEST(SocketPeerTest, ScramblesAsTheHandWrittenFramesSay)
{
    // A header-only probe: the check value is its plain bytes 10 to 15, the tail goes
    // out under tail key 0.
    Bytes probe = Frame(6, {});
    TestScramble(0, probe);
    EXPECT_EQ(probe, (Bytes{0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0xa0, 0xa0, 0xa0,
                            0xa0, 0xa6, 0xa0}));
    // Seven whole blocks under block key 2 and no tail.
    Bytes login = Frame(kLoginReq, LoginRequest(0, 1001, "Ann", 0, 0));
    // The two length bytes stay plain and the rest is cut into blocks of eight: 58 - 2 = 56 is
    // seven blocks with nothing over. A probe has 16 - 2 = 14, one block and a tail of six.
    ASSERT_EQ(login.size(), 58u);
    const Bytes plain = login;
    TestScramble(2, login);
    EXPECT_EQ(login,
              (Bytes{0x3a, 0x00, 0x00, 0x00, 0xea, 0x03, 0x64, 0x7c, 0x6e, 0x00, 0x28, 0x27, 0x26, 0x25, 0x26,
                     0x33, 0x22, 0x21, 0x28, 0x27, 0xcf, 0x26, 0x24, 0x23, 0x22, 0x21, 0x28, 0x27, 0x25, 0x25,
                     0x65, 0x4d, 0x4c, 0x21, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21, 0x28, 0x27, 0x26,
                     0x25, 0x03, 0x21, 0x22, 0x21, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21}));
    Bytes back = login;
    // Unscrambling works in place and returns whether the check value matched, so a copy is used
    // and the scrambled frame stays available for the loop below.
    EXPECT_TRUE(TestUnscramble(2, back));
    EXPECT_EQ(back, plain);
    // Starts at 2 because the length field is outside the scrambled part. A changed bit at any
    // later position, header and body alike, must make the check fail.
    for (std::size_t at = 2; at < login.size(); ++at) {
        Bytes flipped = login;
        flipped[at] ^= 0x10;
        EXPECT_FALSE(TestUnscramble(2, flipped)) << at;
    }
}

TEST_F(SocketServerTest, AnswersProbesAndLogsInByteForByte)
{
    auto peer = Connect();
    // Sent and read raw, past the test's scrambler. If the scrambler and the server shared the
    // same mistake, frames built with it would still be understood; literal bytes would not.
    peer->SendRaw(
        {0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0xa0, 0xa0, 0xa0, 0xa0, 0xa6, 0xa0});
    EXPECT_EQ(peer->ReceiveRaw(16), (Bytes{0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0xa0,
                                           0xa0, 0xa0, 0xa0, 0xa7, 0xa0}));
    // The same probe under counter 1. Its bytes differ from the first although the plain frame is
    // equal, and the server's second answer has likewise moved on by one.
    peer->SendRaw(
        {0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0xa1, 0xa1, 0xa1, 0xa1, 0xa7, 0xa1});
    EXPECT_EQ(peer->ReceiveRaw(16), (Bytes{0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0xa1,
                                           0xa1, 0xa1, 0xa1, 0xa6, 0xa1}));
    // The login of user 1001 "Ann" to the town, version 551, under counter 2.
    peer->SendRaw({0x3a, 0x00, 0x00, 0x00, 0xea, 0x03, 0x64, 0x7c, 0x6e, 0x00, 0x28, 0x27, 0x26, 0x25, 0x26,
                   0x33, 0x22, 0x21, 0x28, 0x27, 0xcf, 0x26, 0x24, 0x23, 0x22, 0x21, 0x28, 0x27, 0x25, 0x25,
                   0x65, 0x4d, 0x4c, 0x21, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21, 0x28, 0x27, 0x26,
                   0x25, 0x03, 0x21, 0x22, 0x21, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21});
    // Result 0, user 1001, group 1, team 0, sequence 1; four blocks and a tail of seven.
    EXPECT_EQ(peer->ReceiveRaw(41),
              (Bytes{0x29, 0x00, 0x00, 0x00, 0xe8, 0x03, 0x03, 0x10, 0x00, 0x01, 0x28, 0x27, 0x26, 0x25,
                     0x27, 0x33, 0x22, 0x21, 0x28, 0x27, 0xcf, 0x26, 0x24, 0x23, 0x22, 0x21, 0x28, 0x27,
                     0x27, 0x25, 0x24, 0x23, 0x22, 0x20, 0xa2, 0xa2, 0xa2, 0xa2, 0xa2, 0xa2, 0xa2}));

    // Another version, or a body too short to hold one, is refused with 6.
    auto old = Connect();
    old->Send(Frame(kLoginReq, LoginRequest(0, 1002, "Bo", 0, 0, 550)));
    // The version is 550 here where the accepted login above used 551. The refusal still names
    // user 1002, because that field could be read.
    EXPECT_EQ(BodyOf(old->ReceiveId(kLoginAck).value_or(Bytes())), LoginAnswer(6, 1002, 0, 0, 0));
    auto cut = Connect();
    cut->Send(Frame(kLoginReq, Le32(0)));
    // The body holds only the four bytes of the login type. No user number can be read from it, so
    // the refusal carries user 0.
    EXPECT_EQ(BodyOf(cut->ReceiveId(kLoginAck).value_or(Bytes())), LoginAnswer(6, 0, 0, 0, 0));
    // A refused login seats nobody: a broadcast reaches no one.
    cut->Send(Frame(kBroadcasting, Nested({1}), 1));
    EXPECT_TRUE(cut->Drain().empty());
}

TEST_F(SocketServerTest, RelaysBroadcastsToTheGroupOrToItsOneTarget)
{
    auto ann = Connect();
    auto bo = Connect();
    auto chat = Connect();
    EXPECT_EQ(LogIn(*ann, 0, 11, "Ann"), LoginAnswer(0, 11, 1, 0, 1));
    // The sequence number counts logins across the server, not per room: Ann's is 1 and Bo's is 2.
    EXPECT_EQ(LogIn(*bo, 0, 12, "Bo"), LoginAnswer(0, 12, 1, 0, 2));
    // The chat channel's group 1 is another room than the town's.
    EXPECT_EQ(GroupOf(LogIn(*chat, 1, 13, "Cy")), 1);
    // Ann's counters run ahead of Bo's, so each copy must be scrambled anew.
    ann->Drain();

    const Bytes entry = Frame(kBroadcasting, Nested(Join({Le64(11), Str("Ann")})), 2);
    ann->Send(entry);
    // Drain sends a probe and gives the frames that came before its answer. Let the sender drain
    // first: her probe is handled after her broadcast, so the broadcast is already on its way to
    // Bo when he probes. Draining Bo first could miss it.
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{entry});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{entry});
    EXPECT_TRUE(chat->Drain().empty());

    // One 64-bit pre-data item names the only receiver.
    const Bytes answer = Frame(kBroadcasting, Join({{11}, Le64(12), Nested({7})}), 2, 1);
    ann->Send(answer);
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{answer});
    // A target outside the room reaches nobody.
    ann->Send(Frame(kBroadcasting, Join({{11}, Le64(13), Nested({7})}), 2, 1));
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_TRUE(chat->Drain().empty());
    EXPECT_TRUE(bo->Drain().empty());
}

TEST_F(SocketServerTest, TellsTheRoomWhoLeftAndReplacesAStaleLogin)
{
    auto ann = Connect();
    auto bo = Connect();
    auto cy = Connect();
    LogIn(*ann, 0, 11, "Ann");
    LogIn(*bo, 0, 12, "Bo");
    LogIn(*cy, 0, 13, "Cy");
    bo->Send(Frame(kLeaveReq, Le32(1)));
    // The one who leaves hears nothing about it. Draining here also makes sure the leave was
    // handled before the others are asked.
    EXPECT_TRUE(bo->Drain().empty());
    const Bytes boLeft = Frame(kLeaveAck, Join({Le64(12), Str("Bo")}));
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{boLeft});
    EXPECT_EQ(cy->Drain(), std::vector<Bytes>{boLeft});

    // A dropped connection is a leave too.
    cy.reset();
    // Receive waits for the next frame, where Drain would not do: the server notices a closed
    // connection in its own time, and no probe of Ann's is ordered after that.
    EXPECT_EQ(ann->Receive(), Frame(kLeaveAck, Join({Le64(13), Str("Cy")})));

    // Ann comes back on a new connection: the old one is closed, and she is in the
    // room once.
    auto again = Connect();
    EXPECT_EQ(GroupOf(LogIn(*again, 0, 11, "Ann")), 1);
    EXPECT_TRUE(ann->ClosedByServer());
    const auto rooms = engine::Json::Parse(m_server->Get("/control/socket-rooms").body).tree;
    // Bo left and Cy's connection is gone, so the one room has one member. A second entry for user
    // 11 would mean the old connection was closed without being taken out of the room.
    ASSERT_EQ(rooms.Count(), 1u);
    ASSERT_EQ(rooms[0]["members"].Count(), 1u);
    EXPECT_EQ(rooms[0]["members"][0]["user"].Text(), "11");
}

TEST_F(SocketServerTest, KeepsTheLatestObjectStatesAndListsThemOnRequest)
{
    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 5);
    LogIn(*bo, 0, 12, "Bo", kMissionStage, 5);
    const Bytes monster = ObjectAction(2, 10001, 1, 0xa1);
    const Bytes trigger = ObjectAction(4, 5, 1, 0xb1);
    const Bytes both = ObjectList({monster, trigger});
    ann->Send(both);
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{both});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{both});

    // A state no newer than the kept one is not passed on; a newer one is.
    bo->Send(ObjectList({ObjectAction(2, 10001, 1, 0xa2), ObjectAction(4, 5, 0, 0xb2)}));
    EXPECT_TRUE(bo->Drain().empty());
    EXPECT_TRUE(ann->Drain().empty());
    const Bytes moved = ObjectAction(2, 10001, 3, 0xa3);
    // Both states in the list are newer than the one before them, 2 after 1 and 3 after 2, so the
    // relay keeps both. Only the request list below reduces them to the latest.
    bo->Send(ObjectList({ObjectAction(2, 10001, 2, 0xa9), moved}));
    bo->Drain();
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{ObjectList({ObjectAction(2, 10001, 2, 0xa9), moved})});

    // A newcomer gets the latest of each object, first seen first, then the end mark.
    auto cy = Connect();
    LogIn(*cy, 0, 13, "Cy", kMissionStage, 5);
    cy->Send(Frame(kObjActListReq, {}));
    // The monster comes first because it was seen first, though it changed last. Its marker is
    // 0xa3, so neither the refused 0xa2 nor the overtaken 0xa9 has stayed behind.
    EXPECT_EQ(cy->Drain(), (std::vector<Bytes>{ObjectList({moved, trigger}), Frame(kObjActListAck, {})}));

    // An emptied room forgets its objects.
    for (auto* member : {ann.get(), bo.get(), cy.get()}) {
        member->Send(Frame(kLeaveReq, Le32(5)));
        // Waits until each leave has been handled, so the room is empty before Dee enters a new
        // one under the same number.
        member->Drain();
    }
    auto dee = Connect();
    LogIn(*dee, 0, 14, "Dee", kMissionStage, 5);
    dee->Send(Frame(kObjActListReq, {}));
    // The end mark comes even when there is nothing to list, so a client can tell an empty room
    // from an answer still on its way.
    EXPECT_EQ(dee->Drain(), std::vector<Bytes>{Frame(kObjActListAck, {})});
}

TEST_F(SocketServerTest, PacksALongObjectListIntoFramesTheClientCanRead)
{
    auto ann = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 1);
    // 900 objects of 36 bytes each do not fit one frame.
    for (int batch = 0; batch < 30; ++batch) {
        std::vector<Bytes> items;
        for (int item = 0; item < 30; ++item) {
            // The ids run from 0 to 899 without a repeat; a repeated id with sequence 1 would be
            // dropped as no newer and the total would fall short.
            items.push_back(ObjectAction(2, batch * 30 + item, 1, 0));
        }
        ann->Send(ObjectList(items));
    }
    ann->Drain();
    ann->Send(Frame(kObjActListReq, {}));
    const auto frames = ann->Drain();
    // 900 * 36 = 32400 bytes need at least two frames of up to 19968 bytes, and the end mark is
    // the third.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.back(), Frame(kObjActListAck, {}));
    std::size_t objects = 0;
    // Stops before the last frame, which is the end mark and has no list in it.
    for (std::size_t index = 0; index + 1 < frames.size(); ++index) {
        EXPECT_EQ(IdOf(frames[index]), kObjActionList);
        EXPECT_LE(frames[index].size(), 19968u);
        const Bytes body = BodyOf(frames[index]);
        // The count follows the 9 bytes of the name "CPacket". Two of its four bytes are enough,
        // as one frame of this size holds at most 553 objects of 36 bytes.
        objects += body[9] | body[10] << 8;
    }
    EXPECT_EQ(objects, 900u);
}

TEST_F(SocketServerTest, EchoesHitsAsAcknowledgementsToTheWholeRoom)
{
    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 2);
    LogIn(*bo, 0, 12, "Bo", kMissionStage, 2);

    ann->Send(Frame(kDefendReq, Hit(10001, 50)));
    // The body comes back byte for byte and only the packet id changes. The attacker gets the echo
    // as well as the others.
    const Bytes echo = Frame(kDefendAck, Hit(10001, 50));
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{echo});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{echo});

    // The list is written anew under the answer's element name.
    bo->Send(Frame(kDefendListReq,
                   Join({Str("CS_DEFEND_REQ"), Le32(2), Nested(Hit(10001, 7)), Nested(Hit(12, -30))})));
    const Bytes echoes = Frame(
        kDefendListAck, Join({Str("CS_DEFEND_ACK"), Le32(2), Nested(Hit(10001, 7)), Nested(Hit(12, -30))}));
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{echoes});
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{echoes});
}

TEST_F(SocketServerTest, HoldsHitEchoesUntilReleasedThenSendsThemInOrder)
{
    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 2);
    LogIn(*bo, 0, 12, "Bo", kMissionStage, 2);

    EXPECT_EQ(Control("hits?state=hold"), 200);
    ann->Send(Frame(kDefendReq, Hit(10001, 50)));
    // One sender uses the single form and the other the list form, so the held echoes must keep
    // their order across senders and across both kinds of frame.
    bo->Send(Frame(kDefendListReq, Join({Str("CS_DEFEND_REQ"), Le32(1), Nested(Hit(12, -30))})));
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_TRUE(bo->Drain().empty());

    // The release itself sends the held echoes; no further hit is needed to push them out.
    EXPECT_EQ(Control("hits?state=release"), 200);
    const std::vector<Bytes> echoes{
        Frame(kDefendAck, Hit(10001, 50)),
        Frame(kDefendListAck, Join({Str("CS_DEFEND_ACK"), Le32(1), Nested(Hit(12, -30))}))};
    EXPECT_EQ(ann->Drain(), echoes);
    EXPECT_EQ(bo->Drain(), echoes);
    // Released, hits are echoed at once again. Ann's probe comes back only after her
    // hit was handled, so Bo's echo is on its way before his own probe.
    ann->Send(Frame(kDefendReq, Hit(10001, 5)));
    const std::vector<Bytes> echo{Frame(kDefendAck, Hit(10001, 5))};
    EXPECT_EQ(ann->Drain(), echo);
    EXPECT_EQ(bo->Drain(), echo);
    EXPECT_EQ(Control("hits?state=sometimes"), 400);
}

TEST_F(SocketServerTest, AnswersStageSavesWithTheirNumbersAndTotals)
{
    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 2);
    LogIn(*bo, 0, 12, "Bo", kMissionStage, 2);
    ann->Send(
        Frame(kSaveStageResourceReq,
              Join({Le32(1), Le64(5), Le32(3), Le64(100), Le64(200), Le64(9), {0}, Le32(kMissionStage)})));
    // The answer has a result, the request's number 3 and then the two amounts in the opposite
    // order, 200 before 100. They differ on purpose of the check, so a wrong order cannot pass
    // unnoticed. Only the saver is told.
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{Frame(kSaveStageResourceAck,
                                                     Join({Le32(0), Le32(3), Le64(200), Le64(100)}))});
    EXPECT_TRUE(bo->Drain().empty());

    // Each saved item gets a serial number of its own.
    const Bytes item =
        Join({Le32(1), Le64(5), Le32(4), Le32(1001), Le64(0), {1, 0, 0, 0, 0, 0, 0, 0}, Bytes(24, 0)});
    ann->Send(Frame(kSaveStageItemReq, item));
    Bytes second = item;
    // Offset 12 is the low byte of the request's number, after 4 bytes and the 8-byte character:
    // the number goes from 4 to 5. The same bytes sent unchanged would count as a repeat and
    // return the first serial.
    second[12] = 5;
    ann->Send(Frame(kSaveStageItemReq, second));
    const auto saved = ann->Drain();
    ASSERT_EQ(saved.size(), 2u);
    std::vector<Bytes> serials;
    for (std::size_t index = 0; index < saved.size(); ++index) {
        EXPECT_EQ(IdOf(saved[index]), kSaveStageItemAck);
        const Bytes body = BodyOf(saved[index]);
        ASSERT_EQ(body.size(), 16u);
        // Result and number come first, then the serial. The answers are expected in the order of
        // the requests, so their numbers are 4 and 5.
        EXPECT_EQ(Bytes(body.begin(), body.begin() + 8),
                  Join({Le32(0), Le32(static_cast<std::uint32_t>(4 + index))}));
        serials.emplace_back(body.begin() + 8, body.end());
        EXPECT_NE(serials.back(), Le64(0));
    }
    EXPECT_NE(serials[0], serials[1]);
}

TEST_F(SocketServerTest, AnItemSavedInAStageJoinsTheCharactersItemsOnce)
{
    const auto player = ArenaPlayer("ann");
    // Counted beforehand because the test cannot assume that a new character owns nothing; only
    // the difference of one matters.
    const auto itemsBefore = LoadedTable(*m_server, player.first, 4).size();
    auto ann = Connect();
    // The session logs in as the account's serial and the item below names the character's serial.
    // Both must belong together for the item to reach this account's table.
    LogIn(*ann, 0, std::stoll(player.first), "ann", kMissionStage, 2);
    // Item 1001 at grade 3, upgrade 2, with option 7 at 0.5.
    const Bytes item = Join({Le32(1),
                             Le64(std::stoull(player.second)),
                             Le32(4),
                             Le32(1001),
                             Le64(0),
                             {3, 2, 0, 0, 0, 0, 0, 0},
                             Le32(7),
                             Le32(0),
                             Le32(0),
                             {0, 0, 0, 0x3f},
                             Bytes(8, 0)});
    std::vector<Bytes> answers;
    for (int time = 0; time < 2; ++time) {
        ann->Send(Frame(kSaveStageItemReq, item));
        const auto saved = ann->Drain();
        ASSERT_EQ(saved.size(), 1u);
        answers.push_back(BodyOf(saved[0]));
    }
    // Sent again after a lost answer, it names the item kept the first time.
    ASSERT_EQ(answers[0].size(), 16u);
    EXPECT_EQ(answers[0], answers[1]);

    const auto items = LoadedTable(*m_server, player.first, 4);
    ASSERT_EQ(items.size(), itemsBefore + 1);
    const auto& kept = items.back();
    // The serial in the answer's last eight bytes is the GUID under which the item is stored, so
    // the client and the saved table name the same item.
    EXPECT_EQ(Le64(std::stoull(kept.at("GUID"))), Bytes(answers[0].begin() + 8, answers[0].end()));
    EXPECT_EQ(kept.at("Item ID"), "1001");
    EXPECT_EQ(kept.at("Grade"), "3");
    EXPECT_EQ(kept.at("Upgrade"), "2");
    EXPECT_EQ(kept.at("OptionID0"), "7");
    EXPECT_EQ(kept.at("OptionRateID0"), "0.5");
    EXPECT_EQ(kept.at("Slot Index"), "0");
}

TEST_F(SocketServerTest, LosesDroppedRequestsAndSavesARepeatedItemOnce)
{
    auto ann = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 2);
    EXPECT_EQ(Control("socket-drop?packet=CS_NO_SUCH_REQ"), 400);
    // Refused commands must leave nothing behind: the drop set up next takes only the first save,
    // as the two later ones are answered.
    EXPECT_EQ(Control("socket-drop?packet=CS_SAVESTAGEITEM_REQ&times=0"), 400);
    ASSERT_EQ(Control("socket-drop?packet=CS_SAVESTAGEITEM_REQ"), 200);

    // The first field is 3, the game DB, and the call list below shows these saves under world
    // "3".
    const Bytes item =
        Join({Le32(3), Le64(5), Le32(7), Le32(1001), Le64(0), {1, 0, 0, 0, 0, 0, 0, 0}, Bytes(24, 0)});
    ann->Send(Frame(kSaveStageItemReq, item));
    EXPECT_TRUE(ann->Drain().empty());
    // Sent again it is saved; once more, as after a lost answer, it names the same item.
    std::vector<Bytes> answers;
    for (int time = 0; time < 2; ++time) {
        ann->Send(Frame(kSaveStageItemReq, item));
        const auto saved = ann->Drain();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(IdOf(saved[0]), kSaveStageItemAck);
        answers.push_back(BodyOf(saved[0]));
    }
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(Bytes(answers[0].begin(), answers[0].begin() + 8), Join({Le32(0), Le32(7)}));

    // Only what was served reaches the call list, in the world of its game DB.
    const auto calls = engine::Json::Parse(m_server->Get("/control/calls").body).tree;
    int saves = 0;
    for (const auto& call : calls.Items()) {
        if (call["call"].Text() == "CS_SAVESTAGEITEM_REQ") {
            EXPECT_EQ(call["world"].Text(), "3");
            ++saves;
        }
    }
    // Three requests were sent. The dropped one is not listed, while the repeat is, although it
    // saved nothing new.
    EXPECT_EQ(saves, 2);
}

TEST_F(SocketServerTest, ReadsTheSameFramesWhereverTheStreamIsCut)
{
    Bytes stream;
    // The frame is taken by value because scrambling changes it in place. The counters must rise
    // by one with each frame, 0, 1 and 2, as on a live connection.
    auto append = [&stream](Bytes frame, std::uint32_t counter) {
        TestScramble(counter, frame);
        stream.insert(stream.end(), frame.begin(), frame.end());
    };
    append(Frame(6, {}), 0);
    append(Frame(kLoginReq, LoginRequest(0, 500, "Cut", 0, 0)), 1);
    append(Frame(6, {}), 2);

    // ASSERT inside a lambda leaves only the lambda, so the loop goes on with the next cut. The
    // cut is part of each message, since the failures would otherwise look alike.
    auto expectAnswers = [](SocketPeer& peer, std::size_t cut) {
        EXPECT_EQ(IdOf(peer.Receive().value_or(Bytes())), 7) << cut;
        const auto login = peer.Receive();
        ASSERT_TRUE(login) << cut;
        EXPECT_EQ(IdOf(*login), kLoginAck) << cut;
        // Body offsets after the 16-byte header: result at 16 and user at 20. Group and sequence
        // are left out, as the sequence grows with each login of the loop.
        EXPECT_EQ(Bytes(login->begin() + 16, login->begin() + 28), Join({Le32(0), Le64(500)})) << cut;
        // A game-room login hears the daily windows and the battlefield's status.
        EXPECT_EQ(IdOf(peer.Receive().value_or(Bytes())), kBattleScheduleAck) << cut;
        EXPECT_EQ(IdOf(peer.Receive().value_or(Bytes())), kBattlefieldStatusAck) << cut;
        EXPECT_EQ(IdOf(peer.Receive().value_or(Bytes())), 7) << cut;
    };
    // Frames of 16, 58 and 16 bytes make a stream of 90, so the cut runs from 1 to 89. Cut 1
    // splits the first length field, cut 16 falls exactly between two frames and cut 17 splits the
    // second length.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        SocketPeer peer(m_server->SocketPort());
        peer.SendRaw(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        // The pause gives the first part time to arrive alone. Without it the system may deliver
        // both parts together and the cut would not be tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        peer.SendRaw(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end()));
        expectAnswers(peer, cut);
    }
    SocketPeer trickle(m_server->SocketPort());
    for (const std::uint8_t byte : stream) {
        trickle.SendRaw({byte});
    }
    // Cut 0 marks the byte-by-byte run in a failure message, as the loop above starts at 1.
    expectAnswers(trickle, 0);
}

TEST_F(SocketServerTest, EndsTheConnectionOnABadFrameAndOutlivesBadBodies)
{
    struct BadStream {
        const char* what;
        Bytes bytes;
    };
    Bytes wrongCounter = Frame(6, {});
    // A new connection starts at counter 0, so a well-formed frame scrambled under 5 is already
    // out of step.
    TestScramble(5, wrongCounter);
    Bytes flipped = Frame(kLoginReq, LoginRequest(0, 1, "x", 0, 0));
    TestScramble(0, flipped);
    // Changed after scrambling and beyond the length field, so the frame still has its proper
    // length and only the check value can give it away.
    flipped[30] ^= 1;
    const std::vector<BadStream> streams = {
        {"length below a header", Join({Le16(15), Bytes(14, 0)})},
        {"length above the largest frame, header only", Join({Le16(20481), Bytes(14, 0)})},
        {"scrambled under another counter", wrongCounter},
        {"one bit changed", flipped},
    };
    for (const auto& bad : streams) {
        auto peer = Connect();
        peer->SendRaw(bad.bytes);
        EXPECT_TRUE(peer->ClosedByServer()) << bad.what;
    }

    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 3);
    LogIn(*bo, 0, 12, "Bo", kMissionStage, 3);
    // These are well-formed frames with unusable bodies. They must be passed over in silence while
    // the connection lives on, since Drain needs an answer to its probe from the same connection.
    const std::vector<BadStream> bodies = {
        {"unknown ids", Frame(4097, {1, 2, 3})},
        {"an id past the table", Frame(9999, {})},
        {"a negative id", Frame(-5, {})},
        {"a list of items whose length is 0",
         Frame(kObjActionList, Join({Str("CPacket"), Le32(0x7fffffff), Le16(0)}))},
        {"an item longer than the frame",
         Frame(kObjActionList, Join({Str("CPacket"), Le32(1), Le16(20000), Bytes(14, 0)}))},
        {"an item of another element type", Frame(kObjActionList, Join({Str("Int32"), Le32(1), Le32(5)}))},
        {"an item without its object",
         Frame(kObjActionList, Join({Str("CPacket"), Le32(1), Frame(kObjAction, {})}))},
        {"a string count past the frame", Frame(kObjActionList, Join({Le16(300), Str("CPacket")}))},
        {"hits with a huge count and nothing behind",
         Frame(kDefendListReq, Join({Str("CS_DEFEND_REQ"), Le32(0x7fffffff)}))},
        {"a nested hit past the frame",
         Frame(kDefendListReq, Join({Str("CS_DEFEND_REQ"), Le32(1), Le16(400), Bytes(3, 0)}))},
        {"hits under another element name",
         Frame(kDefendListReq, Join({Str("CS_DEFEND_ACK"), Le32(1), Nested(Hit(1, 1))}))},
    };
    for (const auto& bad : bodies) {
        ann->Send(bad.bytes);
        EXPECT_TRUE(ann->Drain().empty()) << bad.what;
        EXPECT_TRUE(bo->Drain().empty()) << bad.what;
    }
    // Three thousand empty hits would echo past the largest frame: none goes out.
    Bytes empties = Join({Str("CS_DEFEND_REQ"), Le32(3000)});
    for (int index = 0; index < 3000; ++index) {
        // Two bytes per hit make a request of about 6000 bytes, well within a frame. Echoed with
        // its default fields a hit takes 46 bytes and a length of 2, and 3000 * 48 = 144000 is far
        // past the limit.
        empties.insert(empties.end(), {0, 0});
    }
    ann->Send(Frame(kDefendListReq, empties));
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_TRUE(bo->Drain().empty());
    // A short hit is echoed with its missing fields at their defaults.
    ann->Send(Frame(kDefendListReq, Join({Str("CS_DEFEND_REQ"), Le32(1), Nested({1})})));
    ann->Drain();
    // Only the leading 1 was sent. The numbers become 0 and both Int32 lists come out empty but
    // still carry their element name, so an echo is longer than the hit that caused it.
    const Bytes defaults =
        Join({{1, 0}, Le64(0), {0}, Le64(0), Le32(0), {0}, Str("Int32"), Le32(0), Str("Int32"), Le32(0)});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{Frame(
                               kDefendListAck, Join({Str("CS_DEFEND_ACK"), Le32(1), Nested(defaults)}))});
    // The unnamed connection lives until the end of this statement, long enough for the login, and
    // shows that the server still takes new sessions.
    EXPECT_EQ(GroupOf(LogIn(*Connect(), 0, 13, "Cy")), 1);
}

TEST_F(SocketServerTest, CarriesChannelLinesWorldLinesWhispersAndAnnouncements)
{
    auto ann = Connect();
    auto bo = Connect();
    LogIn(*ann, 1, 11, "Ann");
    LogIn(*bo, 1, 12, "Bo");

    // A channel line travels as a relayed body of its group.
    const Bytes line =
        Frame(kBroadcasting,
              Nested(Join({Le32(1), Le32(0), Le64(0), Le32(0), Le32(15), Str("Ann"), Str("hi")})), 1);
    ann->Send(line);
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{line});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{line});

    // A line for every group comes back from the server under the sender's name.
    ann->Send(Frame(kChatReq, Join({Le32(3), Str("hello all"), Le32(0), Le64(0), {0}})));
    const Bytes world = Frame(kChatAck, Join({Le32(3), Le32(0), Str("Ann"), Str("hello all"), Le64(0)}));
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{world});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{world});

    // A whisper reaches its addressee, and the sender gets its echo.
    bo->Send(Frame(kWhisperReq, Join({Le64(11), Str("psst")})));
    const Bytes whisper = Frame(kWhisperAck, Join({Le64(12), Str("Bo"), Str("psst")}));
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{whisper});
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{whisper});
    // User 99 is not connected. Bo gets his echo all the same, so the echo does not tell a sender
    // that the whisper arrived.
    bo->Send(Frame(kWhisperReq, Join({Le64(99), Str("anyone?")})));
    EXPECT_EQ(bo->Drain(),
              std::vector<Bytes>{Frame(kWhisperAck, Join({Le64(12), Str("Bo"), Str("anyone?")}))});
    EXPECT_TRUE(ann->Drain().empty());

    // A show-off line for every group, under the name the server knows.
    auto showOff = [](std::int64_t user, const std::string& name, std::int32_t group,
                      std::uint8_t guild = 0) {
        return Frame(kShowOff, Join({Le64(static_cast<std::uint64_t>(user)),
                                     Str(name),
                                     Le32(static_cast<std::uint32_t>(group)),
                                     Le32(3),
                                     {1, guild},
                                     Str("text_key_showoff"),
                                     {2},
                                     Le32(5),
                                     Le32(0),
                                     Str("item_name"),
                                     Str("")}));
    };
    // Bo sends the line under Ann's number and name, and both copies come back with 12 and "Bo":
    // the server replaces these fields with those of the session.
    bo->Send(showOff(11, "Ann", 3));
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{showOff(12, "Bo", 3)});
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{showOff(12, "Bo", 3)});

    // Guild chat: the guild number is the group; group 0 is no guild and no room.
    auto annGuild = Connect();
    // Ann and Bo now have two connections each. A guild login, type 2, does not close the same
    // user's channel login, type 1, unlike a second login of the same type.
    auto boGuild = Connect();
    EXPECT_EQ(GroupOf(LogIn(*annGuild, 2, 11, "Ann", 0, 42)), 42);
    EXPECT_EQ(GroupOf(LogIn(*boGuild, 2, 12, "Bo", 0, 42)), 42);
    const Bytes guildLine = Frame(kBroadcasting, Nested(Join({Le32(2), Le32(0), Le64(0)})), 1);
    boGuild->Send(guildLine);
    EXPECT_EQ(boGuild->Drain(), std::vector<Bytes>{guildLine});
    EXPECT_EQ(annGuild->Drain(), std::vector<Bytes>{guildLine});
    EXPECT_TRUE(ann->Drain().empty());
    // A guild session that changes to group 0 ends up without a room; the answer's group is 0, and
    // those who stay in guild 42 hear a leave.
    boGuild->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(0), Le64(0), {0}})));
    const auto left = boGuild->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(left);
    EXPECT_EQ(Bytes(left->begin() + 16, left->begin() + 20), Le32(0));
    EXPECT_EQ(annGuild->Drain(), std::vector<Bytes>{Frame(kLeaveAck, Join({Le64(12), Str("Bo")}))});

    // A channel show-off also told to the guild reaches both rooms, each member once.
    ann->Send(showOff(11, "Ann", 1, 1));
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{showOff(11, "Ann", 1, 1)});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{showOff(11, "Ann", 1, 1)});
    // Ann's two sessions get one copy each, through the channel and through the guild. Bo is only
    // in the channel by now, because his guild session left the room above.
    EXPECT_EQ(annGuild->Drain(), std::vector<Bytes>{showOff(11, "Ann", 1, 1)});

    EXPECT_EQ(Control("announce?text=Maintenance%20soon"), 200);
    const Bytes notice = Frame(kChatAck, Join({Le32(3), Le32(5), Str(""), Str("Maintenance soon"), Le64(0)}));
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{notice});
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{notice});
}

TEST_F(SocketServerTest, SeatsTeamsRaidHostsArenaMatchesAndGroupChanges)
{
    // Raid room: a number each, the first member hosts; the next hosts when it leaves.
    auto ann = Connect();
    auto bo = Connect();
    EXPECT_EQ(LogIn(*ann, 0, 11, "Ann", 1), LoginAnswer(0, 11, 1, 0, 1));
    // The frame carries the host's number in the room, not a user number: 0 while Ann hosts and 1
    // once Bo takes over.
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{Frame(kRaidHostAck, {0})});
    EXPECT_EQ(TeamOf(LogIn(*bo, 0, 12, "Bo", 1)), 1);
    EXPECT_EQ(bo->Drain(), std::vector<Bytes>{Frame(kRaidHostAck, {0})});
    ann->Send(Frame(kLeaveReq, Le32(1)));
    ann->Drain();
    EXPECT_EQ(bo->Drain(),
              (std::vector<Bytes>{Frame(kLeaveAck, Join({Le64(11), Str("Ann")})), Frame(kRaidHostAck, {1})}));

    // Arena: two opponents a room, teams 0 and 1; a stage of one side: one team.
    std::vector<std::unique_ptr<SocketPeer>> fighters;
    std::vector<Bytes> answers;
    for (int user = 20; user < 23; ++user) {
        fighters.push_back(Connect());
        answers.push_back(LogIn(*fighters.back(), 0, user, "F", kArenaStage));
    }
    EXPECT_EQ(GroupOf(answers[0]), 1);
    // The third fighter finds room 1 full with one player on each side, so a second room is opened
    // and its teams start at 0 again.
    EXPECT_EQ(GroupOf(answers[1]), 1);
    EXPECT_EQ(GroupOf(answers[2]), 2);
    EXPECT_EQ(TeamOf(answers[0]), 0);
    EXPECT_EQ(TeamOf(answers[1]), 1);
    EXPECT_EQ(TeamOf(answers[2]), 0);
    auto friendA = Connect();
    auto friendB = Connect();
    EXPECT_EQ(TeamOf(LogIn(*friendA, 0, 30, "G", kMissionStage)), 0);
    EXPECT_EQ(TeamOf(LogIn(*friendB, 0, 31, "H", kMissionStage)), 0);

    // Two players who asked for each other under the match the arena made them are
    // matched into one new room; a wish for a match it never made is refused at once.
    const auto pa = ArenaPlayer("pa");
    const auto pb = ArenaPlayer("pb");
    auto pairA = Connect();
    auto pairB = Connect();
    LogIn(*pairA, 0, std::stoll(pa.first), "PA");
    LogIn(*pairB, 0, std::stoll(pb.first), "PB");
    // The first to ask finds nobody waiting and gets target 0. The second is paired with the
    // first, so the order of these two checks decides who learns the serial.
    ASSERT_EQ(Field(FeeCheck("pb", pb), 1, 0, "Target No"), "0");
    const auto paired = FeeCheck("pa", pa);
    ASSERT_EQ(Field(paired, 1, 0, "Target No"), pb.first);
    const auto serial = static_cast<std::uint32_t>(std::stoul(Field(paired, 1, 0, "Serial No")));
    // The match serial is real but was made for two other players, so a wish under it is refused
    // with result 1 and group 0.
    friendA->Send(Frame(kPvpReq, Join({Le64(31), Le32(kArenaStage), Le32(serial)})));
    const auto refusedWish = friendA->ReceiveId(kPvpAck);
    ASSERT_TRUE(refusedWish);
    EXPECT_EQ(BodyOf(*refusedWish), Join({{1}, Le32(serial), Le32(0), Le32(kArenaStage), Str(""), Le32(0)}));
    pairA->Send(Frame(kPvpReq, Join({Le64(std::stoull(pb.first)), Le32(kArenaStage), Le32(serial)})));
    // The first wish gets no answer until the other side has asked too; the second one then brings
    // the answer to both.
    EXPECT_TRUE(pairA->Drain().empty());
    pairB->Send(Frame(kPvpReq, Join({Le64(std::stoull(pa.first)), Le32(kArenaStage), Le32(serial)})));
    const auto matchA = pairA->ReceiveId(kPvpAck);
    const auto matchB = pairB->ReceiveId(kPvpAck);
    ASSERT_TRUE(matchA && matchB);
    const Bytes bodyA = BodyOf(*matchA);
    // The group starts after the one-byte result and the four-byte serial, at offset 5. It is read
    // from the answer because the arena already has rooms from the fighters above; what counts is
    // that both sides get the same one.
    const Bytes group(bodyA.begin() + 5, bodyA.begin() + 9);
    EXPECT_EQ(bodyA, Join({{0}, Le32(serial), group, Le32(kArenaStage), Str(""), Le32(0)}));
    EXPECT_EQ(BodyOf(*matchB), bodyA);

    // A duel: the invited player's acceptance sends both to one new room; a refusal
    // tells both; an answer to an invitation that was not made does nothing.
    auto duelA = Connect();
    auto duelB = Connect();
    LogIn(*duelA, 0, 40, "I");
    LogIn(*duelB, 0, 41, "J");
    duelB->Send(Frame(kRtDuelAnswerReq, Join({{0}, Le64(40), Le32(10030100)})));
    EXPECT_TRUE(duelB->Drain().empty());
    duelA->Send(Frame(kRtDuelInviteReq, Le64(41)));
    duelA->Drain();
    EXPECT_EQ(duelB->Drain(), std::vector<Bytes>{Frame(kRtDuelInviteAck, Le64(40))});
    duelB->Send(Frame(kRtDuelAnswerReq, Join({{1}, Le64(40), Le32(10030100)})));
    const Bytes refused = Frame(kRtDuelAnswerAck, Join({{1}, Le32(0), Le32(10030100), Str(""), Le32(0)}));
    EXPECT_EQ(duelB->Drain(), std::vector<Bytes>{refused});
    EXPECT_EQ(duelA->Drain(), std::vector<Bytes>{refused});
    // The refusal used up the first invitation, so a new one is made before the acceptance.
    duelA->Send(Frame(kRtDuelInviteReq, Le64(41)));
    duelA->Drain();
    duelB->Send(Frame(kRtDuelAnswerReq, Join({{0}, Le64(40), Le32(10030100)})));
    const auto accepted = duelB->ReceiveId(kRtDuelAnswerAck);
    ASSERT_TRUE(accepted);
    // Counted from the start of the frame this time: 16 bytes of header and one of result put the
    // group at 17.
    const Bytes duelGroup(accepted->begin() + 17, accepted->begin() + 21);
    EXPECT_NE(duelGroup, Le32(0));
    EXPECT_EQ(BodyOf(*accepted), Join({{0}, duelGroup, Le32(10030100), Str(""), Le32(0)}));
    EXPECT_EQ(duelA->ReceiveId(kRtDuelAnswerAck), accepted);

    // A group change moves a session; joining a user puts it in that user's room.
    bo->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(0), Le64(0), {0}})));
    auto moved = bo->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(moved);
    const Bytes town = BodyOf(*moved);
    EXPECT_EQ(Bytes(town.begin(), town.begin() + 6), Join({Le32(1), Str("")}));
    bo->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(0), Le64(30), {0}})));
    moved = bo->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(moved);
    const Bytes joined = BodyOf(*moved);
    EXPECT_EQ(Bytes(joined.begin(), joined.begin() + 4), Le32(1));
    // Map, session group, result and the joined user.
    EXPECT_EQ(Bytes(joined.begin() + 11, joined.begin() + 28),
              Join({Le32(kMissionStage), Le32(0), {0}, Le64(30)}));
    bo->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(0), Le64(404), {0}})));
    moved = bo->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(moved);
    EXPECT_EQ(BodyOf(*moved)[19], 1) << "joining a user who is not there fails";
}

TEST_F(SocketServerTest, ListsChannelsAndPassesInvitationsToTheInvitersRoom)
{
    auto ann = Connect();
    auto bo = Connect();
    auto cy = Connect();
    LogIn(*ann, 0, 11, "Ann", kArenaStage);
    LogIn(*bo, 0, 12, "Bo", kArenaStage);
    LogIn(*cy, 0, 13, "Cy", kArenaStage);
    // Two full and half-full arena rooms, and one empty channel to move to.
    cy->Send(Frame(kGameRoomListReq, {}));
    // The columns are the rooms, the players on each of the two sides and whether one can still
    // enter. Room 1 has 1 and 1 and is full, room 2 has 1 and 0, and room 3 is empty; hence the
    // flags 0, 1, 1.
    EXPECT_EQ(cy->Drain(), std::vector<Bytes>{Frame(kGameRoomListAck, Join({Le32(kArenaStage),
                                                                            Str("Int32"),
                                                                            Le32(3),
                                                                            Le32(1),
                                                                            Le32(2),
                                                                            Le32(3),
                                                                            Str("Int32"),
                                                                            Le32(3),
                                                                            Le32(1),
                                                                            Le32(1),
                                                                            Le32(0),
                                                                            Str("Int32"),
                                                                            Le32(3),
                                                                            Le32(1),
                                                                            Le32(0),
                                                                            Le32(0),
                                                                            Str("Boolean"),
                                                                            Le32(3),
                                                                            {0, 1, 1}}))});

    // The invitation names the inviter's own room, whatever the body says.
    auto town = Connect();
    LogIn(*town, 0, 14, "Dee");
    ann->Send(Frame(kFriendInviteReq, Join({Le64(14), Le32(77), Le32(9999)})));
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_EQ(town->Drain(),
              std::vector<Bytes>{
                  Frame(kFriendInviteAck, Join({Str("Ann"), Le32(1), Le32(kArenaStage), Le64(11)}))});
    // User 404 is not connected. The inviter gets no refusal, so silence covers both a delivered
    // and an undeliverable invitation.
    ann->Send(Frame(kFriendInviteReq, Join({Le64(404), Le32(1), Le32(kArenaStage)})));
    EXPECT_TRUE(ann->Drain().empty());
    EXPECT_TRUE(town->Drain().empty());
}

TEST_F(SocketServerTest, ControlsCutRestoreAndSilenceThePortAndRefuseLogins)
{
    auto ann = Connect();
    LogIn(*ann, 0, 11, "Ann", kMissionStage, 4);
    EXPECT_EQ(Control("monspawn?map=6002&group=4&spawn=64001"), 200);
    EXPECT_EQ(ann->Drain(), std::vector<Bytes>{Frame(kMonSpawnAck, Le32(64001))});
    // Group 9 of the stage has no members, so the command is refused instead of being accepted
    // without effect.
    EXPECT_EQ(Control("monspawn?map=6002&group=9&spawn=1"), 400);

    EXPECT_EQ(Control("socket?state=silent"), 200);
    // A plain probe with a limited wait is used, as Drain relies on getting its probe answered.
    ann->Send(Frame(6, {}));
    EXPECT_FALSE(ann->Receive(500));
    EXPECT_EQ(Control("socket?state=up"), 200);
    // The same connection answers again: silence, unlike "down", does not cost the client its
    // session.
    EXPECT_TRUE(ann->Drain().empty());

    EXPECT_EQ(Control("socket?state=down"), 200);
    EXPECT_TRUE(ann->ClosedByServer());
    EXPECT_FALSE(Connect()->Connected());
    EXPECT_EQ(Control("socket?state=up"), 200);
    // The port coming back does not revive connections that were cut; the client must connect and
    // log in anew.
    auto back = Connect();
    ASSERT_TRUE(back->Connected());
    EXPECT_TRUE(back->Drain().empty());

    EXPECT_EQ(Control("fault?target=CS_LOGIN_REQ&kind=refuse&result=5"), 200);
    EXPECT_EQ(LogIn(*back, 0, 11, "Ann"), LoginAnswer(5, 11, 0, 0, 0));
    // The fault applies to one login only, and the refusal left the connection open, so the same
    // peer gets in on its second try.
    EXPECT_EQ(GroupOf(LogIn(*back, 0, 11, "Ann")), 1);
    // A dropped login gets no answer; a delayed one comes late; a garbled one is a
    // frame of a length no frame has.
    EXPECT_EQ(Control("fault?target=CS_LOGIN_REQ&kind=drop"), 200);
    back->Send(Frame(kLoginReq, LoginRequest(0, 11, "Ann", 0, 0)));
    // Only the login was lost. The probe inside Drain is answered, which tells a dropped request
    // from a silent port.
    EXPECT_TRUE(back->Drain().empty());
    EXPECT_EQ(Control("fault?target=CS_LOGIN_REQ&kind=delay&ms=400"), 200);
    // The clock starts before the request goes out, so the measured time includes the whole delay
    // and can only be longer than it.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(GroupOf(LogIn(*back, 0, 11, "Ann")), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(400));
    EXPECT_EQ(Control("fault?target=CS_LOGIN_REQ&kind=garble"), 200);
    back->Send(Frame(kLoginReq, LoginRequest(0, 11, "Ann", 0, 0)));
    // Read raw because 15 is one less than the 16-byte header, so the bytes cannot be taken as a
    // frame.
    EXPECT_EQ(back->ReceiveRaw(2), Le16(15));
    EXPECT_EQ(Control("socket?state=sideways"), 400);
}

} // namespace
