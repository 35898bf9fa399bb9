// Agents on the floor-with-a-box mesh: walking round it, clearing paths, sliding
// along its walls, snapping and making way.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/navigation/NavFixture.h"

using namespace engine;

namespace {

class NavAgentTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        NavMesh::SetCurrent(FloorWithBox());
    }

    void TearDown() override
    {
        WorldTest::TearDown();
        NavMesh::SetCurrent(nullptr);
    }

    Ref<NavAgent> Agent(glm::vec3 position, float speed = 4.0f)
    {
        auto object = Object::Create("unit");
        object->SetPosition(position);
        auto agent = object->AddComponent<NavAgent>();
        agent->SetSpeed(speed);
        agent->SetRadius(kRadius);
        return agent;
    }

    static bool InsideBox(glm::vec3 p) { return std::abs(p.x) < kBoxHalf && std::abs(p.z) < kBoxHalf; }
};

TEST_F(NavAgentTest, WalksRoundTheBoxToItsDestination)
{
    auto agent = Agent({-6, 0, 0});
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Destination().x, 6.0f, 0.01f);

    auto object = agent->GetObject();
    Frames(1);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(glm::length(agent->Velocity()), 3.9f);
    float travelled = 0.0f;
    glm::vec3 last = object->Position();
    for (int frame = 0; frame < 300 && agent->HasPath(); ++frame) {
        Frames(1);
        EXPECT_FALSE(InsideBox(object->Position()));
        travelled += glm::length(object->Position() - last);
        last = object->Position();
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(object->Position().x, 6.0f, 0.01f);
    EXPECT_NEAR(object->Position().z, 0.0f, 0.01f);
    // Round the box, not through it.
    EXPECT_GT(travelled, 12.5f);
    // It faced along its path: at the end it walks towards +x, turning back in.
    EXPECT_GT(object->Forward().x, 0.3f);
}

TEST_F(NavAgentTest, ResetPathLeavesTheDestinationAtTheAgent)
{
    auto agent = Agent({-6, 0, -6});
    auto object = agent->GetObject();
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    Frames(10);
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Destination(), agent->Position());
    const glm::vec3 stopped = object->Position();
    Frames(5);
    EXPECT_EQ(object->Position(), stopped);

    // A chaser clears and sets its destination every frame and still gets there.
    for (int frame = 0; frame < 300 && glm::distance(object->Position(), glm::vec3(6, 0, -6)) > 0.01f;
         ++frame) {
        agent->ResetPath();
        agent->SetDestination({6, 0, -6});
        Frames(1);
    }
    EXPECT_NEAR(object->Position().x, 6.0f, 0.01f);
}

TEST_F(NavAgentTest, VelocitySlidesAlongWallsAndStopsByItself)
{
    auto agent = Agent({-6, 0, 1});
    auto object = agent->GetObject();
    // Straight into the box's west face: it stops there by itself.
    for (int frame = 0; frame < 120; ++frame) {
        agent->SetVelocity({4, 0, 0});
        Frames(1);
        EXPECT_LE(object->Position().x, -(kBoxHalf + kRadius) + 0.2f);
    }
    EXPECT_NEAR(object->Position().x, -(kBoxHalf + kRadius), 0.2f);
    EXPECT_NEAR(object->Position().z, 1.0f, 0.05f);

    // Against the same face at a slant: it slides along it.
    for (int frame = 0; frame < 15; ++frame) {
        agent->SetVelocity({4, 0, 4});
        Frames(1);
    }
    EXPECT_NEAR(object->Position().x, -(kBoxHalf + kRadius), 0.2f);
    EXPECT_GT(object->Position().z, 1.8f);

    // Nothing set: it keeps still.
    const glm::vec3 still = object->Position();
    Frames(3);
    EXPECT_EQ(object->Position(), still);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, SwitchingOnSnapsAndWarpPlacesWithoutAPath)
{
    auto agent = Agent({5, 1.5f, 5});
    auto object = agent->GetObject();
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(object->Position().y, 0.0f, 0.15f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 6}));
    object->SetPosition({-5, 1, -5});
    agent->SetEnabled(true);
    EXPECT_NEAR(agent->Position().x, -5.0f, 0.01f);
    EXPECT_NEAR(object->Position().y, 0.0f, 0.15f);

    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    EXPECT_TRUE(agent->Warp({3, 0, -7}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(object->Position().x, 3.0f, 0.01f);
    EXPECT_NEAR(object->Position().z, -7.0f, 0.01f);
    EXPECT_FALSE(agent->Warp({60, 0, 60}));
    EXPECT_FALSE(agent->IsOnNavMesh());

    // Far from any mesh from the start.
    EXPECT_FALSE(Agent({60, 0, 60})->IsOnNavMesh());
}

TEST_F(NavAgentTest, TheLessImportantAgentMakesWay)
{
    auto leader = Agent({-6, 0, -6});
    auto follower = Agent({-5.8f, 0, -6});
    leader->SetAvoidancePriority(0);
    follower->SetAvoidancePriority(150);
    EXPECT_EQ(follower->AvoidancePriority(), 99);
    const glm::vec3 stays = leader->GetObject()->Position();
    Frames(1);
    EXPECT_EQ(leader->GetObject()->Position(), stays);
    EXPECT_NEAR(glm::distance(leader->Position(), follower->Position()), 2 * kRadius, 0.01f);
}

// Pairs are taken in order, first with second, then first with third, and so on, each
// seeing where the earlier ones moved the agents: a push can make a new overlap that a
// later pair then resolves, also with an agent that stood out of reach before.
TEST_F(NavAgentTest, PairsMakeWayInOrderSeeingEarlierPushes)
{
    // Equal priorities share the way: the first pair pushes the second agent into the third.
    auto a = Agent({-6, 0, -6});
    auto b = Agent({-5.5f, 0, -6});
    auto c = Agent({-4.35f, 0, -6});
    Frames(1);
    EXPECT_NEAR(a->Position().x, -6.25f, 1e-4f);
    EXPECT_NEAR(b->Position().x, -5.3f, 1e-4f);
    EXPECT_NEAR(c->Position().x, -4.3f, 1e-4f);
}

TEST_F(NavAgentTest, AnAgentPushedAwayMeetsOneThatWasFarBefore)
{
    // The first agent gives way to the second, which takes it within reach of the third,
    // well over a reach away at first; it then gives way to the third as well.
    auto pushed = Agent({-6, 0, -6});
    auto pusher = Agent({-5.2f, 0, -6});
    auto far = Agent({-7.15f, 0, -6});
    pushed->SetAvoidancePriority(99);
    pusher->SetAvoidancePriority(0);
    far->SetAvoidancePriority(0);
    Frames(1);
    EXPECT_NEAR(pushed->Position().x, -6.15f, 1e-4f);
    EXPECT_NEAR(pusher->Position().x, -5.2f, 1e-4f);
    EXPECT_NEAR(far->Position().x, -7.15f, 1e-4f);
}

} // namespace
