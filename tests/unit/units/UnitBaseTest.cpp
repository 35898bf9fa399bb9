// The unit base's death test, relations, geometry, registration and AI change.
#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionType.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;
using solvane::testing::UnitRow;

// IsDie answers whether a hit would kill, and writes nothing but the HP at death. The table passes
// HP and damage explicitly; the plain unit below is asked with damage alone, which is measured
// against its current HP.
TEST_F(UnitBaseTest, DeathTestStoresTheHPAtDeathClampedToTheGauge)
{
    // A two-way unit starts half full and is beaten at either end.
    auto vTwoWay = engine::Object::Create("TwoWay")->AddComponent<JQ_ProbeUnit>();
    // Must be set before ResetDB, which works out the maximum from it: a record of 1000 HP gives a
    // two-way gauge of 2000 with the unit starting in the middle.
    vTwoWay->m_eTwoWayGaugeType = JQ_TwoWayGaugeType::Normal;
    vTwoWay->ResetDB(Record(1000), nullptr, {}, {}, {}, 0, 0);
    EXPECT_EQ(vTwoWay->a_iMaxHP(), 2000);
    EXPECT_EQ(vTwoWay->a_iHP(), 1000);

    struct Case {
        int iHP;
        int iDamage;
        bool bDie;
        int iDeadHP;
    };
    // A negative damage pushes the gauge upwards: 1500 + 600 = 2100 is past the top, so death is
    // stored as 2000. At 1999 the unit is one short of the end and survives; its -1 is never
    // compared, because the check then uses the earlier value.
    for (const Case& c : {Case{2000, 0, true, 2000}, Case{0, 0, true, 0}, Case{1999, 0, false, -1},
                          Case{1500, -600, true, 2000}}) {
        vTwoWay->a_iHP(1000);
        // The stored value carries over between cases. The surviving case therefore expects the 0
        // left by the case before it, which shows that a failed test does not overwrite it.
        const int iBefore = vTwoWay->a_iDeadHP();
        EXPECT_EQ(vTwoWay->IsDie(c.iHP, c.iDamage), c.bDie) << c.iHP << " - " << c.iDamage;
        EXPECT_EQ(vTwoWay->a_iDeadHP(), c.bDie ? c.iDeadHP : iBefore);
        EXPECT_EQ(vTwoWay->a_iHP(), 1000) << "the test changes nothing else";
    }

    auto vPlain = Unit("Plain", Record(50));
    EXPECT_FALSE(vPlain->IsDie(30));
    // 50 - 80 = -30 is below the gauge, so the stored HP at death is 0.
    EXPECT_TRUE(vPlain->IsDie(80));
    EXPECT_EQ(vPlain->a_iDeadHP(), 0);
    // Without damage the current HP decides. It is still 50, since the two calls above took
    // nothing off.
    EXPECT_FALSE(vPlain->IsDie());
}

TEST_F(UnitBaseTest, RelationsFollowTheSpawnRowsAndTheStage)
{
    auto Spawned = [&](const std::string& strName, JQ_RelationType eRelation, JQ_UnitType eKind) {
        auto vUnit = Unit(strName, Record(100), eKind);
        // The spawn row is attached after the unit is registered, which works because relations
        // are looked up when asked for and not fixed at registration.
        vUnit->m_vSpawnData =
            LoadRow<JQ_SpawnData>({{"iID", "1"}, {"btRelationType", std::to_string(int(eRelation))}});
        return vUnit;
    };
    auto vAllyA = Spawned("AllyA", JQ_RelationType::alliance, JQ_UnitType::None);
    auto vAllyB = Spawned("AllyB", JQ_RelationType::alliance, JQ_UnitType::None);
    auto vEnemy = Spawned("Enemy", JQ_RelationType::enemy, JQ_UnitType::None);
    auto vNone = Spawned("None", JQ_RelationType::none, JQ_UnitType::None);
    auto vEnemyChar = Spawned("EnemyChar", JQ_RelationType::enemy, JQ_UnitType::Char);
    auto vTwoWay = Spawned("TwoWay", JQ_RelationType::enemy, JQ_UnitType::None);
    vTwoWay->m_eTwoWayGaugeType = JQ_TwoWayGaugeType::Normal;

    EXPECT_EQ(vAllyA->GetRelationType(vAllyB), JQ_RelationType::alliance);
    EXPECT_EQ(vAllyA->GetRelationType(vEnemy), JQ_RelationType::enemy);
    // A unit without a relation is neutral from both sides, so the order of asking does not matter
    // here or in the next line.
    EXPECT_EQ(vAllyA->GetRelationType(vNone), JQ_RelationType::none);
    EXPECT_EQ(vNone->GetRelationType(vAllyA), JQ_RelationType::none);
    EXPECT_EQ(vAllyA->GetRelationType(nullptr), JQ_RelationType::none);
    EXPECT_EQ(vEnemy->GetRelationType(vTwoWay), JQ_RelationType::alliance) << "two monsters";
    EXPECT_EQ(vEnemyChar->GetRelationType(vTwoWay), JQ_RelationType::enemy)
        << "a character facing a two-way unit fights it, though the relations are equal";

    // In melee everybody fights everybody, but never itself.
    m_vScreen->m_eStageType = JQ_StageType::melee;
    // Only the screen's stage type has changed. The same pair was allied above, so the relation is
    // worked out afresh on each call.
    EXPECT_EQ(vAllyA->GetRelationType(vAllyB), JQ_RelationType::enemy);
    EXPECT_EQ(vAllyA->GetRelationType(vAllyA), JQ_RelationType::alliance);
    EXPECT_EQ(vEnemyChar->GetRelationType(vEnemyChar), JQ_RelationType::alliance);
}

TEST_F(UnitBaseTest, DistancesNeverGoBelowZeroAndDockingFallsBackToTheUnit)
{
    auto vA = Unit("A", Record(10));
    auto vB = Unit("B", Record(10));
    vA->m_fRadius = 1.0f;
    vB->m_fRadius = 2.5f;
    vB->GetObject()->SetPosition({3.0f, 4.0f, 0.0f});
    // B stands at (3, 4, 0), 5 from the origin. The fourth argument ignores height, leaving 3. The
    // third takes off both radii: 5 - 1 - 2.5 = 1.5. With both, 3 - 3.5 = -0.5 is raised to 0.
    EXPECT_FLOAT_EQ(vA->GetDistance({0.0f, 0.0f, 0.0f}, vB, false, false), 5.0f);
    EXPECT_FLOAT_EQ(vA->GetDistance({0.0f, 0.0f, 0.0f}, vB, false, true), 3.0f);
    EXPECT_FLOAT_EQ(vA->GetDistance({0.0f, 0.0f, 0.0f}, vB, true, false), 1.5f);
    EXPECT_FLOAT_EQ(vA->GetDistance({0.0f, 0.0f, 0.0f}, vB, true, true), 0.0f)
        << "radii larger than the distance";
    // A null target also gives 0, the same as touching, so the distance alone cannot tell a caller
    // that there is no target.
    EXPECT_FLOAT_EQ(vA->GetDistance({0.0f, 0.0f, 0.0f}, nullptr, true, true), 0.0f);

    auto vDock = engine::Object::Create("Dock", vA->GetObject());
    // One filled and one empty slot; the indexes -1 and 2 below lie just outside either end.
    vA->m_vDocks = {vDock, nullptr};
    EXPECT_TRUE(vA->GetDockingPoint(0) == vDock);
    EXPECT_TRUE(vA->GetDockingPoint(1) == vA->GetObject()) << "an empty slot";
    EXPECT_TRUE(vA->GetDockingPoint(-1) == vA->GetObject());
    EXPECT_TRUE(vA->GetDockingPoint(2) == vA->GetObject());
}

TEST_F(UnitBaseTest, RegisteringAgainDropsTheOldIdAndAnUnregisteredUnitLeavesItsWidgetsAlone)
{
    auto vUnit = Unit("A", Record(10));
    vUnit->RegUNIT(7);
    EXPECT_EQ(vUnit->a_iID(), 7);
    vUnit->RegUNIT(9);
    EXPECT_EQ(vUnit->a_iID(), 9);
    // The old entry has to go, or the same unit would be found under two ids.
    EXPECT_FALSE(m_vScreen->a_dicUNIT().contains(7));
    EXPECT_TRUE(m_vScreen->FindUnit<JQ_UnitBase>(9) == vUnit);

    auto vBossButton = engine::Object::Create("Boss");
    vUnit->a_vMoveToBossBTN(vBossButton);
    vUnit->UnRegUNIT(false);
    EXPECT_EQ(vUnit->a_iID(), 0);
    EXPECT_FALSE(m_vScreen->FindUnit<JQ_UnitBase>(9));
    EXPECT_FALSE(vBossButton->IsActiveSelf()) << "leaving detaches the boss shortcut";

    auto vOther = engine::Object::Create("Boss2");
    vUnit->a_vMoveToBossBTN(vOther);
    vUnit->UnRegUNIT(false);
    EXPECT_TRUE(vOther->IsActiveSelf()) << "with id 0 nothing at all happens";
}

TEST_F(UnitBaseTest, AnAIChangeSwitchesAtOnceOfflineAndWaitsForTheSnapshotOnline)
{
    auto vRecord = Record(10);
    auto vMonsterRecord = Shared<JQ_ProbeMonsterRecord>::Make();
    auto vMonster = Unit("M", vMonsterRecord);
    // Builds a unit action through the real row loader and factory. The count comes from the
    // vector, so a short list makes a row that is consistent but has too few parameters.
    auto Action = [&](std::vector<int> vParams) {
        UnitRow vRow = {{"iID", "1"},
                        {"btType", std::to_string(int(JQ_ActionType::unit))},
                        {"iParamCount", std::to_string(vParams.size())}};
        for (std::size_t i = 0; i < vParams.size(); ++i) {
            vRow.emplace_back("iParam" + std::to_string(i), std::to_string(vParams[i]));
        }
        return JQ_ActionBase::CreateAction(LoadRow<JQ_ActionData>(vRow), nullptr);
    };
    // A record that is no monster's has no AI to change.
    auto vChar = Unit("C", vRecord);
    // This record would note the 5 if ResetSKILLs were called on it, but it does not derive from
    // JQ_UnitDB, so its AI stays 0.
    vChar->ChangeAI(Action({2, 5, 0}), nullptr);
    EXPECT_EQ(vRecord->m_iAI, 0);

    vMonster->ChangeAI(Action({2, 5}), nullptr);
    EXPECT_EQ(vMonsterRecord->m_iAISet, 0) << "too few parameters";
    vMonster->ChangeAI(Action({2, 5, 0}), nullptr);
    // The second parameter is the new AI set. Offline it reaches the record at once and nothing is
    // left pending in a_iNextAI.
    EXPECT_EQ(vMonsterRecord->m_iAISet, 5);
    EXPECT_EQ(vMonster->a_iNextAI(), 0);

    m_vScreen->m_bNet = true;
    // Asking for 7 while the record still holds 5 keeps the two apart: the pending value shows the
    // request, the record shows that it has not been applied.
    vMonster->ChangeAI(Action({2, 7, 0}), nullptr);
    EXPECT_EQ(vMonster->a_iNextAI(), 7);
    EXPECT_EQ(vMonsterRecord->m_iAISet, 5) << "online the switch waits for the snapshot";
}

} // namespace
