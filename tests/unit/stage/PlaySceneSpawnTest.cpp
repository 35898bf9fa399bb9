// The spawn road of the play scene: one unit per spawn row, delayed spawns waiting in
// the registry, relayed unit objects, and waiting spawns counting as alive.

#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/net/packets/CC_UNIT.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace {

using solvane::testing::ChartRow;
using solvane::testing::PlayStageRow;

constexpr int kField = 30100;
// Row 15 of group 4 spawns unit 900 after 2.5 seconds; row 16 of group 5 at once.
constexpr int kDelayedRow = 15;
// The instance id the scene gives to row 15, 10000 plus the row id. The local spawn test relies on
// the scene deriving the same number, and the alive test on it leading back to the row's group.
constexpr int kDelayedInst = 10015;

class PlaySceneSpawnTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        LoadStages({PlayStageRow(kField, JQ_StageType::subjugate)});
        m_vGameMGR = JQ_GameMGR::a_inst();
        // A fatal check here leaves SetUp at once, before Push would use an empty manager.
        ASSERT_TRUE(m_vGameMGR);
        Push<JQ_UnitData>(JQ_ChartType::Unit, {{"iID", "900"}, {"iHP", "500"}});
        m_vDelayed = Push<JQ_SpawnData>(
            JQ_ChartType::Spawn,
            {{"iID", "15"}, {"iGroupID", "4"}, {"iUnitID", "900"}, {"fSpawnDelay", "2.5"}});
        // Group 5 has a row but never a waiting spawn, so the alive test can show that a wait in
        // group 4 does not spill over to it.
        Push<JQ_SpawnData>(JQ_ChartType::Spawn, {{"iID", "16"}, {"iGroupID", "5"}, {"iUnitID", "900"}});
        Open(kField);
    }

    // Puts one row into a live chart: the string pairs become a JSON node, the record loads itself
    // from it, and the chart of eType takes the record. The returned handle lets a test pass that
    // same row to SpawnUnit. m_vGameMGR must be set first.
    template <class T> Shared<T> Push(JQ_ChartType eType, const ChartRow& vRow)
    {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vRow) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        auto vData = Shared<T>::Make();
        vData->Load(vNode);
        m_vGameMGR->GetChartDB(eType)->PushData(vData);
        return vData;
    }

    // Builds the message a peer would relay for a spawn. The snapshot's HP is the value the tests
    // tell two relays apart by; it defaults to 500, the HP of unit 900's row. The code relies on a
    // new CC_UNIT already holding its m_vDATA.
    static Shared<CC_UNIT> Relay(int iSpawnID, float fDelay, bool bDeleted, int iHP = 500)
    {
        auto vMSG = Shared<CC_UNIT>::Make();
        vMSG->m_iSpawnID = iSpawnID;
        vMSG->m_fSpawnDELAY = fDelay;
        vMSG->m_bDeleted = bDeleted;
        vMSG->m_vDATA->m_iHP = iHP;
        return vMSG;
    }

    Ref<JQ_GameMGR> m_vGameMGR;
    Shared<JQ_SpawnData> m_vDelayed;
};

// The result tells only whether the id was new: a second registration returns false and still
// replaces the entry. Removing an id that is already gone does nothing.
TEST_F(PlaySceneSpawnTest, TheRegistryTellsNewEntriesFromReplacedOnes)
{
    auto vFirst = Shared<CC_UNIT_DATA>::Make();
    auto vSecond = Shared<CC_UNIT_DATA>::Make();
    EXPECT_TRUE(m_vPlay->RegSpawnDATA(kDelayedInst, vFirst));
    EXPECT_FALSE(m_vPlay->RegSpawnDATA(kDelayedInst, vSecond));
    EXPECT_EQ(m_vPlay->a_dicSpawnDATA().at(kDelayedInst), vSecond);
    m_vPlay->UnRegSpawnDATA(kDelayedInst);
    m_vPlay->UnRegSpawnDATA(kDelayedInst);
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty());
}

TEST_F(PlaySceneSpawnTest, WaitingSpawnsCountAsAliveForTheirGroupAndTheWholeStage)
{
    EXPECT_FALSE(m_vPlay->ExistsAliveUnit(0));
    EXPECT_FALSE(m_vPlay->ExistsAliveUnit(4));
    // A null snapshot is enough, because the entry's presence counts and not its content. Id 10015
    // leads to row 15 and so to group 4; group 0 asks about the whole stage.
    m_vPlay->RegSpawnDATA(kDelayedInst, nullptr);
    EXPECT_TRUE(m_vPlay->ExistsAliveUnit(0));
    EXPECT_TRUE(m_vPlay->ExistsAliveUnit(4));
    EXPECT_FALSE(m_vPlay->ExistsAliveUnit(5));
}

TEST_F(PlaySceneSpawnTest, ALocalDelayedSpawnWaitsOnceInTheRegistryWithoutSnapshot)
{
    m_vPlay->SpawnUnit(m_vDelayed, glm::vec3(0.0f));
    // Spawning the same row again during its wait must not add a second entry.
    m_vPlay->SpawnUnit(m_vDelayed, glm::vec3(0.0f));
    ASSERT_EQ(m_vPlay->a_dicSpawnDATA().size(), 1u);
    EXPECT_FALSE(m_vPlay->a_dicSpawnDATA().at(kDelayedInst)) << "a local spawn has no snapshot";
    // Sixty frames of 0.1 s make 6 s, well past the row's 2.5 s delay.
    Frames(60, 0.1f);
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty()) << "the wait ended and took its entry";
}

TEST_F(PlaySceneSpawnTest, ARowWithoutItsUnitRowSpawnsNothing)
{
    // A record that was never loaded names no unit to spawn, and the null row after it must be
    // tolerated as well.
    auto vOrphan = Shared<JQ_SpawnData>::Make();
    m_vPlay->SpawnUnit(vOrphan, glm::vec3(0.0f));
    m_vPlay->SpawnUnit(nullptr, glm::vec3(0.0f));
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty());
}

TEST_F(PlaySceneSpawnTest, RelaysOfAWaitingSpawnRefreshItsSnapshotOrCancelIt)
{
    // Deletions are ignored until the objects are ready, so without this the cancelling relay
    // below would have no effect.
    m_vPlay->SetOBJReady(true);
    m_vPlay->OnCC_UNIT(Relay(kDelayedRow, 3.0f, false, 500), kDelayedInst);
    ASSERT_EQ(m_vPlay->a_dicSpawnDATA().size(), 1u);
    // A relay for an id already waiting replaces the snapshot and adds no entry: the count stays 1
    // while the HP goes from 500 to 321.
    m_vPlay->OnCC_UNIT(Relay(kDelayedRow, 2.0f, false, 321), kDelayedInst);
    ASSERT_EQ(m_vPlay->a_dicSpawnDATA().size(), 1u);
    EXPECT_EQ(m_vPlay->a_dicSpawnDATA().at(kDelayedInst)->m_iHP, 321)
        << "the later snapshot is the one placed";

    m_vPlay->OnCC_UNIT(Relay(kDelayedRow, 0.0f, true), kDelayedInst);
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty());
    // Five seconds outlast both the 3 s and the 2 s delay, so a wait that survived the cancelling
    // would have ended by now.
    Frames(50, 0.1f);
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty());
}

// Four messages that must leave no entry: spawn row 0, a deletion while the objects are not ready,
// row 777, which no chart row has, and a null message.
TEST_F(PlaySceneSpawnTest, RelaysWithoutARowOrDeletedBeforeTheListAreIgnored)
{
    m_vPlay->OnCC_UNIT(Relay(0, 3.0f, false), kDelayedInst);
    m_vPlay->OnCC_UNIT(Relay(kDelayedRow, 3.0f, true), kDelayedInst);
    m_vPlay->OnCC_UNIT(Relay(777, 3.0f, false), 10777);
    m_vPlay->OnCC_UNIT(nullptr, kDelayedInst);
    EXPECT_TRUE(m_vPlay->a_dicSpawnDATA().empty());
}

} // namespace
