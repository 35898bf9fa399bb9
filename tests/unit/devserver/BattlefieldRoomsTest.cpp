// The stand-in's battlefield as game-room clients meet it: what a login hears, the
// status told to everybody as it changes, a boss's fall, the stage starts it refuses,
// the seats of a room and the kick vote.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "SocialServer.h"
#include "SocketPeer.h"

namespace {

using namespace social;

constexpr std::int16_t kLoginReq = 4098;
constexpr std::int16_t kLoginAck = 4099;
constexpr std::int16_t kChangeGroupReq = 4100;
constexpr std::int16_t kChangeGroupAck = 4101;
constexpr std::int16_t kLeaveAck = 4105;
constexpr std::int16_t kKickVoteStartReq = 4137;
constexpr std::int16_t kKickVoteStartAck = 4138;
constexpr std::int16_t kKickVoteReq = 4139;
constexpr std::int16_t kKickVoteAck = 4140;
constexpr std::int16_t kStatusAck = 4159;
constexpr std::int16_t kMonItemDropReq = 4160;
constexpr std::int16_t kScheduleAck = 4177;

constexpr int kEasyField = 70101;
constexpr int kNormalField = 70102;

// A status body: status, seconds left, seconds open, then the three boss counts.
Bytes Status(std::uint8_t status, std::uint32_t left, std::uint32_t open, std::uint32_t easy,
             std::uint32_t normal, std::uint32_t hard)
{
    return Join(
        {{status}, Le32(left), Le32(open), Str("Int32"), Le32(3), Le32(easy), Le32(normal), Le32(hard)});
}

Bytes Vote(std::uint8_t agree, std::int64_t target)
{
    return Join({{agree}, Le64(static_cast<std::uint64_t>(target))});
}

class BattlefieldRoomsTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        charts.Set("JQ_STAGE_CHART", Packed({{{"iID", std::to_string(kEasyField)},
                                              {"btType", "2"},
                                              {"btDifficulty", "0"},
                                              {"btUseNET", "1"}},
                                             {{"iID", std::to_string(kNormalField)},
                                              {"btType", "2"},
                                              {"btDifficulty", "1"},
                                              {"btUseNET", "1"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_stage_chart.vorp", "jq_stage_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // An odd hour, five minutes open.
        SetClock("2030-01-10 13:05:00");
    }

    // The socket port scrambles with the tests' keys.
    fs::path DeploymentFile() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        EXPECT_TRUE(UseTestKeysDeployment(installed, engine::Settings::DataFolder() /
                                                         "devserver-battlefield-deployment.json"));
        return installed;
    }

    void TearDown() override { ::unsetenv("SOLVANE_DEPLOYMENT"); }

    // A game-room login of a user into a map; the peer and its login answer's body.
    std::pair<std::unique_ptr<SocketPeer>, Bytes> Enter(std::int64_t user, int map)
    {
        auto peer = std::make_unique<SocketPeer>(Server().SocketPort());
        peer->Send(Frame(kLoginReq, LoginRequest(0, user, "P" + std::to_string(user), 0, map)));
        const auto answer = peer->ReceiveId(kLoginAck);
        EXPECT_TRUE(answer);
        return {std::move(peer), answer ? BodyOf(*answer) : Bytes()};
    }

    static Bytes Next(SocketPeer& peer, std::int16_t id)
    {
        const auto frame = peer.ReceiveId(id);
        EXPECT_TRUE(frame) << "no frame " << id;
        return frame ? BodyOf(*frame) : Bytes();
    }

    // Reads status frames until one tells exactly that; the rooms tell each change
    // once, but a change made in two steps may be told twice.
    static bool StatusComes(SocketPeer& peer, const Bytes& expected)
    {
        for (int frame = 0; frame < 4; ++frame) {
            const auto status = peer.ReceiveId(kStatusAck);
            if (!status) {
                return false;
            }
            if (BodyOf(*status) == expected) {
                return true;
            }
        }
        return false;
    }

    // The server up, with the status of its clock told to nobody yet in the rooms.
    void Settle()
    {
        Server();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }

    // Waits until the socket port has one room, of that many members.
    void WaitForOneRoomOf(std::size_t members)
    {
        for (int round = 0; round < 50; ++round) {
            const auto rooms = engine::Json::Parse(Server().Get("/control/socket-rooms").body).tree;
            if (rooms.Items().size() == 1 && rooms.Items()[0]["members"].Items().size() == members) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "the rooms never came to one room of " << members;
    }

    // Whether a frame of that id is among what the peer was sent so far.
    static bool Heard(SocketPeer& peer, std::int16_t id)
    {
        for (const auto& frame : peer.Drain()) {
            if (IdOf(frame) == id) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BattlefieldRoomsTest, ALoginHearsTheScheduleAndStatusAndEveryRoomHearsABossFall)
{
    Settle();
    auto [ann, annLogin] = Enter(11, kEasyField);
    // Entry 0: odd hours, open 1,800 s; entry 1: the plunder from 20:00 for two hours.
    EXPECT_EQ(Next(*ann, kScheduleAck), Join({Str("Int32"), Le32(2), Le32(1), Le32(72000), Str("Int32"),
                                              Le32(2), Le32(1800), Le32(7200)}));
    EXPECT_EQ(Next(*ann, kStatusAck), Status(2, 1500, 300, 3, 3, 3));
    auto [bo, boLogin] = Enter(12, 0);
    Next(*bo, kStatusAck);

    // A boss falls in Ann's room: everybody in a game room hears the easy count drop.
    ann->Send(Frame(kMonItemDropReq, Join({Le32(7), Str("Int64"), Le32(0)})));
    EXPECT_TRUE(StatusComes(*bo, Status(2, 1500, 300, 2, 3, 3)));
    EXPECT_TRUE(StatusComes(*ann, Status(2, 1500, 300, 2, 3, 3)));
    // The town is no battlefield: a drop there counts nothing.
    bo->Send(Frame(kMonItemDropReq, Join({Le32(7), Str("Int64"), Le32(0)})));
    EXPECT_FALSE(Heard(*ann, kStatusAck));

    // The close reaches both by itself, with the seconds to the next ready.
    SetClock("2030-01-10 13:30:00");
    EXPECT_TRUE(StatusComes(*bo, Status(0, 4800, 0, 3, 3, 3)));
    // A held start is a fresh opening even at a closed hour.
    ASSERT_EQ(Server().Get("/control/battlefield?state=start&bosses=1").status, 200);
    EXPECT_TRUE(StatusComes(*ann, Status(2, 1800, 0, 1, 1, 1)));
    EXPECT_EQ(Server().Get("/control/battlefield?state=open").status, 400);
}

TEST_F(BattlefieldRoomsTest, AStageStartNeedsTheFieldOpenWithABossOfItsDifficulty)
{
    const std::string ann = Prepare("ann", "Ann", R"("characters": [{"slot": 0}])");
    const std::string character = CharacterOf(ann);
    auto start = [&](int stage) {
        return Result(Call("jq_stage_start", {{"TOKEN", "01"},
                                              {"lAccNo", ann},
                                              {"lCharNo", character},
                                              {"iStageID", std::to_string(stage)},
                                              {"btTutorial", "0"}}));
    };
    EXPECT_EQ(start(kEasyField), "0");
    ASSERT_EQ(Server().Get("/control/battlefield?bosses=0").status, 200);
    EXPECT_EQ(start(kNormalField), "-1");
    // The counts of the opening outlive a restart.
    Restart();
    EXPECT_EQ(start(kNormalField), "-1");
    ASSERT_EQ(Server().Get("/control/battlefield?state=clock&bosses=2").status, 200);
    EXPECT_EQ(start(kNormalField), "0");
    SetClock("2030-01-10 12:55:00");
    EXPECT_EQ(start(kEasyField), "-1");
}

TEST_F(BattlefieldRoomsTest, AKickVoteCountsOneVoteEachAndAnAgreedTargetLeaves)
{
    Settle();
    auto [ann, annLogin] = Enter(11, kEasyField);
    auto [bo, boLogin] = Enter(12, kEasyField);
    auto [cy, cyLogin] = Enter(13, kEasyField);
    // Four a team: the room seats eight.
    std::vector<std::unique_ptr<SocketPeer>> others;
    for (std::int64_t user = 14; user <= 18; ++user) {
        others.push_back(Enter(user, kEasyField).first);
    }
    auto [ninth, ninthLogin] = Enter(19, kEasyField);
    EXPECT_EQ(Bytes(annLogin.begin() + 12, annLogin.begin() + 16), Le32(1));
    EXPECT_EQ(Bytes(ninthLogin.begin() + 12, ninthLogin.begin() + 16), Le32(2));
    // Naming the full room's group squeezes nobody in either.
    auto named = std::make_unique<SocketPeer>(Server().SocketPort());
    named->Send(Frame(kLoginReq, LoginRequest(0, 21, "P21", 1, kEasyField)));
    const Bytes namedLogin = Next(*named, kLoginAck);
    ASSERT_GE(namedLogin.size(), 16u);
    EXPECT_EQ(Bytes(namedLogin.begin() + 12, namedLogin.begin() + 16), Le32(2));
    // Nobody follows a member into the full room.
    auto [follower, followerLogin] = Enter(20, 0);
    follower->Send(Frame(kChangeGroupReq, Join({Le32(0), Le32(0), Le64(11), {0}})));
    const Bytes refused = Next(*follower, kChangeGroupAck);
    ASSERT_GT(refused.size(), 19u);
    EXPECT_EQ(refused[19], 1) << "the change-group result";
    follower.reset();
    named.reset();
    ninth.reset();
    others.clear();
    WaitForOneRoomOf(3);
    ann->Drain();
    bo->Drain();
    cy->Drain();

    // Refused: oneself, somebody elsewhere, and a second vote while one runs.
    ann->Send(Frame(kKickVoteStartReq, Le64(11)));
    EXPECT_EQ(Next(*ann, kKickVoteStartAck), Join({{1}, Le64(11)}));
    ann->Send(Frame(kKickVoteStartReq, Le64(99)));
    EXPECT_EQ(Next(*ann, kKickVoteStartAck), Join({{1}, Le64(99)}));
    ann->Send(Frame(kKickVoteStartReq, Le64(12)));
    EXPECT_EQ(Next(*ann, kKickVoteStartAck), Join({{0}, Le64(12)}));
    EXPECT_EQ(Next(*cy, kKickVoteStartAck), Join({{0}, Le64(12)}));
    EXPECT_FALSE(Heard(*bo, kKickVoteStartAck));
    cy->Send(Frame(kKickVoteStartReq, Le64(11)));
    EXPECT_EQ(Next(*cy, kKickVoteStartAck), Join({{1}, Le64(11)}));

    // Ann's second vote and the target's do not count; a tie keeps Bo.
    ann->Send(Frame(kKickVoteReq, {1}));
    ann->Send(Frame(kKickVoteReq, {0}));
    bo->Send(Frame(kKickVoteReq, {1}));
    EXPECT_FALSE(Heard(*ann, kKickVoteAck));
    cy->Send(Frame(kKickVoteReq, {0}));
    EXPECT_EQ(Next(*bo, kKickVoteAck), Vote(0, 12));
    EXPECT_EQ(Next(*ann, kKickVoteAck), Vote(0, 12));
    EXPECT_EQ(Next(*cy, kKickVoteAck), Vote(0, 12));

    // Cy stays silent: after ten seconds silence agrees, and Bo leaves the room.
    ann->Send(Frame(kKickVoteStartReq, Le64(12)));
    Next(*ann, kKickVoteStartAck);
    ann->Send(Frame(kKickVoteReq, {1}));
    EXPECT_FALSE(Heard(*cy, kKickVoteAck));
    SetClock("2030-01-10 13:05:30");
    EXPECT_EQ(Next(*cy, kKickVoteAck), Vote(1, 12));
    EXPECT_EQ(Next(*bo, kKickVoteAck), Vote(1, 12));
    const Bytes left = Next(*ann, kLeaveAck);
    ASSERT_GE(left.size(), 8u);
    EXPECT_EQ(Bytes(left.begin(), left.begin() + 8), Le64(12));
    WaitForOneRoomOf(2);

    // Voted out, Bo is turned away from the battle while it goes on (result 3); once its
    // room has emptied, the next battle takes him.
    auto [back, backLogin] = Enter(12, kEasyField);
    ASSERT_GE(backLogin.size(), 4u);
    EXPECT_EQ(Bytes(backLogin.begin(), backLogin.begin() + 4), Le32(3));
    WaitForOneRoomOf(2);
    ann.reset();
    cy.reset();
    for (int round = 0; round < 50; ++round) {
        if (engine::Json::Parse(Server().Get("/control/socket-rooms").body).tree.Items().empty()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    auto [again, againLogin] = Enter(12, kEasyField);
    ASSERT_GE(againLogin.size(), 4u);
    EXPECT_EQ(Bytes(againLogin.begin(), againLogin.begin() + 4), Le32(0));
}

} // namespace
