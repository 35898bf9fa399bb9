// Baking, loading and querying a navigation mesh: a floor with a box in its middle.

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tests/unit/navigation/NavFixture.h"

using namespace engine;

namespace {

TEST(NavMeshTest, RefusesDamagedOrForeignBytes)
{
    const auto& bytes = FloorWithBoxBytes();
    ASSERT_TRUE(NavMesh::Load(bytes));

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"truncated", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 40)});
    auto foreign = bytes;
    foreign[0] = 'X';
    cases.push_back({"foreign magic", foreign});
    auto future = bytes;
    future[4] = 9;
    cases.push_back({"unknown version", future});
    // The tile's polygon count (after our 8 bytes and seven ints of the tile header).
    auto inflated = bytes;
    inflated[8 + 6 * 4] += 1;
    cases.push_back({"wrong count", inflated});
    // The first polygon's first vertex index, past every vertex.
    auto bad = bytes;
    const std::size_t vertexCount = bytes[8 + 7 * 4] | (bytes[8 + 7 * 4 + 1] << 8);
    const std::size_t headerSize = 100;
    const std::size_t firstPolygon = 8 + headerSize + vertexCount * 12 + 4;
    bad[firstPolygon] = 0xff;
    bad[firstPolygon + 1] = 0xff;
    cases.push_back({"vertex out of range", bad});
    for (const auto& entry : cases) {
        EXPECT_FALSE(NavMesh::Load(entry.bytes)) << entry.what;
    }
}

TEST(NavMeshTest, BakeRefusesBadInput)
{
    NavBuildInput nothing;
    EXPECT_FALSE(BakeNavMesh(nothing));
    NavBuildInput dangling;
    dangling.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    dangling.indices = {0, 1, 5};
    dangling.walkable = {true};
    EXPECT_FALSE(BakeNavMesh(dangling));
    NavBuildInput onlyObstacles;
    onlyObstacles.AddBox({0, 0.5f, 0}, {4, 1, 4}, {0, 0, 0}, false);
    EXPECT_FALSE(BakeNavMesh(onlyObstacles));
}

TEST(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistance)
{
    auto mesh = FloorWithBox();
    auto above = mesh->SamplePosition({6, 1, 6}, 2.0f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->position.x, 6.0f, 0.05f);
    EXPECT_NEAR(above->position.y, 0.0f, 0.15f);
    EXPECT_NEAR(above->position.z, 6.0f, 0.05f);
    EXPECT_NEAR(above->distance, 1.0f, 0.15f);

    // Inside the box the mesh is its edge plus the agent's radius away.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 1.0f));
    auto beside = mesh->SamplePosition({1, 0, 0}, 3.0f);
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->position.x, kBoxHalf + kRadius, 0.2f);
    EXPECT_FALSE(mesh->SamplePosition({40, 0, 0}, 5.0f));
}

TEST(NavMeshTest, TraceStopsAtAnEdgeAndGivesTheEndPoint)
{
    auto mesh = FloorWithBox();
    auto blocked = mesh->Raycast({-6, 0, 0}, {6, 0, 0});
    EXPECT_TRUE(blocked.blocked);
    EXPECT_NEAR(blocked.position.x, -(kBoxHalf + kRadius), 0.2f);
    EXPECT_NEAR(blocked.position.z, 0.0f, 0.01f);

    auto clear = mesh->Raycast({-6, 0, -6}, {6, 0, -6});
    EXPECT_FALSE(clear.blocked);
    EXPECT_NEAR(clear.position.x, 6.0f, 0.01f);
    EXPECT_NEAR(clear.position.y, 0.0f, 0.15f);

    // Off the floor's far edge.
    auto edge = mesh->Raycast({0, 0, 6}, {0, 0, 30});
    EXPECT_TRUE(edge.blocked);
    EXPECT_NEAR(edge.position.z, kFloorHalf - kRadius, 0.2f);

    // From nowhere near the mesh: blocked where it starts.
    auto nowhere = mesh->Raycast({50, 0, 50}, {0, 0, 0});
    EXPECT_TRUE(nowhere.blocked);
}

TEST(NavMeshTest, PathGoesRoundTheBoxAndEndsAtTheNearestReachablePoint)
{
    auto mesh = FloorWithBox();
    auto path = mesh->CalculatePath({-6, 0, 0}, {6, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -6.0f, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 6.0f, 0.01f);
    for (const auto& corner : path.corners) {
        EXPECT_FALSE(std::abs(corner.x) < kBoxHalf && std::abs(corner.z) < kBoxHalf)
            << corner.x << ", " << corner.z;
    }

    // The island cannot be reached: the path ends on the floor's edge facing it.
    auto partial = mesh->CalculatePath({6, 0, 0}, {kIslandX, 0, 0});
    ASSERT_EQ(partial.status, NavPathStatus::Partial);
    EXPECT_NEAR(partial.corners.back().x, kFloorHalf - kRadius, 0.2f);
    EXPECT_NEAR(partial.corners.back().z, 0.0f, 0.2f);

    EXPECT_EQ(mesh->CalculatePath({50, 0, 50}, {0, 0, 6}).status, NavPathStatus::Invalid);
}

} // namespace
