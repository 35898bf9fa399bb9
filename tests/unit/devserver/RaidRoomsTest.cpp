// The stand-in's real-time raid rooms as two or three clients meet them over loopback.

#include <algorithm>
#include <cstdlib>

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

// Starts a server process for each test, logs players in over sockets and compares the frames they
// get back. Enter opens one connection per player and reports the group the server chose.
// Change-group and start requests then move players between rooms. Heard collects the frames of
// one kind a client has received, so a test can tell who was answered and who was not. Tests wait
// for each change-group answer before another client acts, because separate connections have no
// order among themselves.
constexpr std::int16_t kLoginReq = 4098;
constexpr std::int16_t kLoginAck = 4099;
constexpr std::int16_t kChangeGroupReq = 4100;
constexpr std::int16_t kChangeGroupAck = 4101;
constexpr std::int16_t kFriendInSquareReq = 4153;
constexpr std::int16_t kFriendInSquareAck = 4154;
constexpr std::int16_t kRaidStartReq = 4165;
constexpr std::int16_t kRaidStartAck = 4166;

constexpr int kMissionStage = 6002;
constexpr int kRaidStage = 160101;

// Builds the body that both the friend query and its answer use: the type name, a 32-bit count,
// then eight bytes per number. An empty list still carries the name and a count of 0.
Bytes Int64List(const std::vector<std::int64_t>& list)
{
    Bytes out = Join({Str("Int64"), Le32(static_cast<std::uint32_t>(list.size()))});
    for (const auto value : list) {
        const Bytes item = Le64(static_cast<std::uint64_t>(value));
        out.insert(out.end(), item.begin(), item.end());
    }
    return out;
}

class RaidRoomsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        ASSERT_TRUE(engine::Settings::LoadFrom(installed).Ok());
        m_root = engine::Settings::DataFolder() / "raidrooms";
        // State left by an earlier test would bring its data into this one, so the folder is
        // emptied before anything is written to it.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        ASSERT_TRUE(UseTestKeysDeployment(installed, m_root / "deployment.json"));
        // The mission map gets a stage row, its values in base64 as chart cells hold them. The
        // chart is saved before the server starts, so it is there from the server's first read.
        auto row = engine::Json::Object();
        row.Set("iID", engine::Base64Encode(std::to_string(kMissionStage)));
        row.Set("btType", engine::Base64Encode("0"));
        auto stages = engine::Json::Array();
        stages.Add(std::move(row));
        auto chart = engine::Json::Object();
        chart.Set("JQ_STAGE_CHART", std::move(stages));
        ASSERT_TRUE(engine::SaveDataFile(m_root / "package/Charts/jq_stage_chart.vorp", "jq_stage_chart.vorp",
                                         engine::Settings::DataFileSalt(), chart)
                        .Ok());
        m_server = std::make_unique<ServerProcess>(m_root / "state", m_root / "package");
        ASSERT_GT(m_server->SocketPort(), 0) << m_server->ErrorOutput();
    }

    void TearDown() override
    {
        // TearDown runs even when an ASSERT in SetUp failed, and then there may be no server to
        // stop.
        if (m_server) {
            EXPECT_EQ(m_server->Stop(), 0);
        }
        ::unsetenv("SOLVANE_DEPLOYMENT");
    }

    // A game-room session of that user on the map; its group as the server gave it.
    std::unique_ptr<SocketPeer> Enter(std::int64_t user, std::int32_t map, std::int32_t& group)
    {
        auto peer = std::make_unique<SocketPeer>(m_server->SocketPort());
        peer->Send(Frame(kLoginReq, LoginRequest(0, user, "P" + std::to_string(user), 0, map)));
        const auto answer = peer->ReceiveId(kLoginAck);
        const Bytes body = answer ? BodyOf(*answer) : Bytes();
        // The group is read from body bytes 12 and 13, low byte first: 0x2C 0x01 gives 44 + 256 =
        // 300. A missing or short answer gives -1.
        group = body.size() > 15 ? static_cast<std::int32_t>(body[12] | body[13] << 8) : -1;
        return peer;
    }

    // The frames of one id that came so far.
    static std::vector<Bytes> Heard(SocketPeer& peer, std::int16_t id)
    {
        // Draining takes every waiting frame and those of other ids are dropped, so a later call
        // sees only what came after this one.
        std::vector<Bytes> frames = peer.Drain();
        std::erase_if(frames, [&](const Bytes& frame) { return IdOf(frame) != id; });
        return frames;
    }

    static Bytes StartAck(std::uint8_t result, std::int32_t group, std::int32_t map)
    {
        return Frame(kRaidStartAck, Join({{result},
                                          Le32(static_cast<std::uint32_t>(group)),
                                          Le32(static_cast<std::uint32_t>(map)),
                                          Str(""),
                                          Le32(0)}));
    }

    fs::path m_root;
    std::unique_ptr<ServerProcess> m_server;
};

TEST_F(RaidRoomsTest, MatchedRoomsFillUpWhileEveryInvitationRoomIsItsOwn)
{
    std::int32_t groups[5] = {};
    auto ann = Enter(11, 1, groups[0]);
    auto bo = Enter(12, 1, groups[1]);
    auto cy = Enter(13, 2, groups[2]);
    auto dee = Enter(14, 2, groups[3]);
    EXPECT_EQ(groups[0], groups[1]) << "a matched room takes the next player";
    EXPECT_NE(groups[2], groups[3]) << "a stranger never lands in an invitation room";

    // The invited player follows the inviter into its room by the inviter's number.
    auto eve = Enter(15, 0, groups[4]);
    // The 64-bit field names the inviter, player 13, and not a group. The answer's body starts
    // with the group joined, and its byte 19 is 0 when the move succeeded and 1 when it was
    // refused.
    eve->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(2), Le64(13), {0}})));
    const auto moved = eve->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(moved);
    const Bytes body = BodyOf(*moved);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), Le32(static_cast<std::uint32_t>(groups[2])));
    EXPECT_EQ(body[19], 0);
}

TEST_F(RaidRoomsTest, TheHostStartsAnyTimeOthersOnlyInAFullRoomAndOnlyTheFirstStartCounts)
{
    std::int32_t host = 0;
    std::int32_t guest = 0;
    auto cy = Enter(13, 2, host);
    auto dee = Enter(14, 0, guest);
    dee->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(2), Le64(13), {0}})));
    ASSERT_TRUE(dee->ReceiveId(kChangeGroupAck));
    cy->Drain();

    // Early, a member who is not the host is refused alone.
    dee->Send(Frame(kRaidStartReq, {}));
    // A refusal has result 1 with group and map both 0, and goes to the asker alone.
    EXPECT_EQ(Heard(*dee, kRaidStartAck), std::vector<Bytes>{StartAck(1, 0, 0)});
    EXPECT_TRUE(Heard(*cy, kRaidStartAck).empty());

    cy->Send(Frame(kRaidStartReq, {}));
    const auto started = Heard(*cy, kRaidStartAck);
    ASSERT_EQ(started.size(), 1u);
    const Bytes startBody = BodyOf(started.front());
    EXPECT_EQ(startBody[0], 0);
    // The map follows the result byte and the four group bytes, so it fills bytes 5 to 8.
    EXPECT_EQ(Bytes(startBody.begin() + 5, startBody.begin() + 9), Le32(kRaidStage));
    EXPECT_EQ(Heard(*dee, kRaidStartAck), started) << "every member goes to the same new group";
    // Once the room has started, further requests get no frame at all, not even a refusal, from
    // host or guest.
    cy->Send(Frame(kRaidStartReq, {}));
    dee->Send(Frame(kRaidStartReq, {}));
    EXPECT_TRUE(Heard(*cy, kRaidStartAck).empty());
    EXPECT_TRUE(Heard(*dee, kRaidStartAck).empty());

    // A started room takes nobody more.
    std::int32_t late = 0;
    auto eve = Enter(15, 0, late);
    eve->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(2), Le64(13), {0}})));
    const auto refused = eve->ReceiveId(kChangeGroupAck);
    ASSERT_TRUE(refused);
    EXPECT_EQ(BodyOf(*refused)[19], 1);

    // In a full matched room any member's request starts it, once, for all three.
    std::int32_t groups[3] = {};
    auto a = Enter(21, 1, groups[0]);
    auto b = Enter(22, 1, groups[1]);
    auto c = Enter(23, 1, groups[2]);
    ASSERT_EQ(groups[0], groups[2]);
    // Two members ask over separate connections, so either request may be handled first. The
    // outcome is the same: one start frame for each of the three, including the one who never
    // asked.
    c->Send(Frame(kRaidStartReq, {}));
    b->Send(Frame(kRaidStartReq, {}));
    const auto fromFull = Heard(*a, kRaidStartAck);
    ASSERT_EQ(fromFull.size(), 1u);
    EXPECT_EQ(BodyOf(fromFull.front())[0], 0);
    EXPECT_EQ(Heard(*b, kRaidStartAck), fromFull);
    EXPECT_EQ(Heard(*c, kRaidStartAck), fromFull);
    // Whole frames are compared, and the new group's number is part of them.
    EXPECT_NE(fromFull.front(), started.front()) << "each start opens a group of its own";
}

TEST_F(RaidRoomsTest, ListsTheAskedPlayersWhoCannotBeInvited)
{
    std::int32_t group = 0;
    auto host = Enter(13, 2, group);
    auto inHub = Enter(31, 0, group);
    auto inStage = Enter(32, kMissionStage, group);
    auto member = Enter(33, 0, group);
    member->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(2), Le64(13), {0}})));
    // Without this wait the host's query could overtake the move, and 33 would still count as a
    // free player in the hub.
    ASSERT_TRUE(member->ReceiveId(kChangeGroupAck));
    host->Drain();

    // 34 is not online at all; the player asking is in the room too.
    host->Send(Frame(kFriendInSquareReq, Int64List({31, 32, 33, 34, 13})));
    // Only 31, idle in the hub, is left out. 32 is in a stage, 33 is already in the room, 34 is
    // offline and 13 is the asker. The rest keep the order in which they were asked.
    EXPECT_EQ(Heard(*host, kFriendInSquareAck),
              std::vector<Bytes>{Frame(kFriendInSquareAck, Int64List({32, 33, 34, 13}))});
    host->Send(Frame(kFriendInSquareReq, Int64List({})));
    EXPECT_EQ(Heard(*host, kFriendInSquareAck), std::vector<Bytes>{Frame(kFriendInSquareAck, Int64List({}))});
}

} // namespace
