// Dying, leaving, revival, immortality, spawn-group traps, shared destiny and falls.
#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Tests give a unit a spawn row with SpawnWithTraps, change its HP or state, and step the loop
// with Frames. The screen notes each trap that runs, and Fired returns their types in order. Most
// effects of a death come at the end of a frame, so a check made before Frames sees the old state.
class UnitDeathTest : public UnitBaseTest {
protected:
    // A spawn row of group 4 whose group has one trigger of each kind given.
    Shared<JQ_SpawnData> SpawnWithTraps(const std::vector<JQ_TriggerType>& vTypes)
    {
        // One list per trigger type, with the type's number as the index. A type of 32 or more
        // would write past the end.
        std::vector<JQ_ChartData::TriggerList> vTriggers(32);
        for (const auto eType : vTypes) {
            vTriggers[static_cast<std::size_t>(eType)].push_back(LoadRow<JQ_TriggerData>(
                {{"iID", std::to_string(100 + int(eType))}, {"btType", std::to_string(int(eType))}}));
        }
        auto vGroup = LoadRow<JQ_SpawnGroupData>({{"iID", "4"}});
        // The lists are moved into the group, so vTriggers must not be read after this.
        vGroup->a_vTriggers(std::move(vTriggers));
        auto vSpawn = LoadRow<JQ_SpawnData>({{"iID", "40"}, {"iGroupID", "4"}});
        vSpawn->a_vSpawnGroup(vGroup);
        // A spawn row only links its group; the stage tables own it.
        m_vGroups.push_back(vGroup);
        return vSpawn;
    }

    // Keeps order and repeats, so comparing the whole list also proves that nothing ran twice or
    // in another order.
    std::vector<JQ_TriggerType> Fired() const
    {
        std::vector<JQ_TriggerType> vTypes;
        for (const auto& vFired : m_vScreen->m_vTriggers) {
            vTypes.push_back(vFired.eType);
        }
        return vTypes;
    }

    // Keeps the groups alive for the length of the test; without it a group would be gone as soon
    // as SpawnWithTraps returns and the row's link would lead nowhere.
    std::vector<Shared<JQ_SpawnGroupData>> m_vGroups;
};

TEST_F(UnitDeathTest, TrapsRunWithTheUnitAsHostAndLeaveTrapsWithout)
{
    auto vUnit = Unit("M", Record(100));
    vUnit->m_vSpawnData = SpawnWithTraps({JQ_TriggerType::hp, JQ_TriggerType::leave});
    // This call runs the leave trap at once. DoSpawnTRAP below only queues the hp trap, so it
    // needs a frame before Fired shows it.
    vUnit->OnSpawnTRAP(JQ_TriggerType::leave);
    ASSERT_EQ(Fired(), (std::vector<JQ_TriggerType>{JQ_TriggerType::leave}));
    EXPECT_TRUE(m_vScreen->m_vTriggers[0].vHost == m_vScreen) << "no host: the play scene stands in";
    // The trap number is the ID of the spawn group, 4, and not the row's 40 or the trigger's own
    // ID.
    EXPECT_EQ(m_vScreen->m_vTriggers[0].iTrap, 4);

    m_vScreen->m_vTriggers.clear();
    vUnit->DoSpawnTRAP(JQ_TriggerType::hp);
    EXPECT_TRUE(Fired().empty()) << "hp traps wait for the end of the frame";
    Frames(1);
    ASSERT_EQ(Fired(), (std::vector<JQ_TriggerType>{JQ_TriggerType::hp}));
    EXPECT_TRUE(m_vScreen->m_vTriggers[0].vHost == vUnit);
}

TEST_F(UnitDeathTest, ADyingUnitRunsItsGroupsDieAndWipedTrapsAtTheFrameEnd)
{
    m_vScreen->CannotTeamWithMonsters(true);
    // Only group 0 still has living units, so group 4 counts as wiped out once this unit dies.
    m_vScreen->m_vAliveGroups = {0};
    auto vUnit = Unit("M", Record(100));
    // The body stays, so the unit doesn't leave. That is why the leave trap, though its group has
    // one, is missing from the expected list.
    vUnit->m_bKeepBody = true;
    vUnit->m_vSpawnData = SpawnWithTraps({JQ_TriggerType::die, JQ_TriggerType::wiped, JQ_TriggerType::leave});
    vUnit->a_iHP(-20);
    Frames(1);
    // HP set to -20 is brought back to 0 by the dying routine, not by the setter's caller.
    EXPECT_EQ(vUnit->a_iHP(), 0) << "the HP at death";
    EXPECT_EQ(Fired(), (std::vector<JQ_TriggerType>{JQ_TriggerType::die, JQ_TriggerType::wiped}))
        << "its group has no unit left; another group still has";
    Frames(2);
    EXPECT_EQ(Fired().size(), 2u) << "the dying routine starts once";

    // With team play against monsters, or without a spawn row, no wiped trap runs.
    m_vScreen->m_vTriggers.clear();
    m_vScreen->CannotTeamWithMonsters(false);
    auto vTeamed = Unit("T", Record(100));
    vTeamed->m_bKeepBody = true;
    vTeamed->m_vSpawnData = SpawnWithTraps({JQ_TriggerType::die, JQ_TriggerType::wiped});
    vTeamed->a_iHP(0);
    // This unit dies in the same frame but has no spawn row, so the single die trap in the list
    // can only come from vTeamed.
    auto vLoose = Unit("L", Record(100));
    vLoose->m_bKeepBody = true;
    vLoose->a_iHP(0);
    Frames(1);
    EXPECT_EQ(Fired(), (std::vector<JQ_TriggerType>{JQ_TriggerType::die}));
}

TEST_F(UnitDeathTest, TheBaseUnitLeavesAtTheFrameEndWithItsLeaveTrapThenItsDieAndWipedTraps)
{
    m_vScreen->CannotTeamWithMonsters(true);
    m_vScreen->m_vAliveGroups = {0};
    auto vUnit = Unit("M", Record(100));
    vUnit->m_vSpawnData = SpawnWithTraps({JQ_TriggerType::leave, JQ_TriggerType::die, JQ_TriggerType::wiped});
    // The ID is read first, since the reference is empty once the unit has left.
    const int iID = vUnit->a_iID();
    vUnit->a_iHP(0);
    Frames(1);
    EXPECT_FALSE(vUnit);
    EXPECT_FALSE(m_vScreen->FindUnit<JQ_UnitBase>(iID));
    // Here the body is not kept, so leaving comes first and its trap leads the list. The die and
    // wiped traps must still run after the unit itself is gone.
    EXPECT_EQ(Fired(), (std::vector<JQ_TriggerType>{JQ_TriggerType::leave, JQ_TriggerType::die,
                                                    JQ_TriggerType::wiped}))
        << "leaving does not cut the dying routine short";
}

TEST_F(UnitDeathTest, ARevivalCountAppliesOnceAndOnlineOnlyADyingCharacterAsksForOne)
{
    auto vChar = Unit("C", Record(100), JQ_UnitType::Char, 7);
    vChar->Revival(3, nullptr);
    // On a living unit the count is only noted. That makes 3 the last applied count, and a later
    // call with 3 does nothing.
    EXPECT_EQ(vChar->a_iRevival(), 3);
    vChar->a_iHP(0);
    // Set by hand because no frame runs here to carry out the death.
    vChar->m_bIsDead = true;
    vChar->Revival(3, nullptr);
    EXPECT_EQ(vChar->a_iHP(), 0) << "already applied";
    vChar->Revival(4, nullptr);
    // A new count restores the full 100 HP and clears the dead flag.
    EXPECT_EQ(vChar->a_iHP(), 100);
    EXPECT_FALSE(vChar->IsDead());
    EXPECT_EQ(vChar->a_iNextRevival(), 4);

    // Offline, or alive, nothing is asked.
    vChar->a_iHP(0);
    vChar->OnRevival(false, {5.0f, 0.0f, 0.0f}, {}, nullptr);
    EXPECT_EQ(vChar->a_iNextRevival(), 4);
    m_vScreen->m_bNet = true;
    vChar->a_iHP(50);
    vChar->OnRevival(false, {5.0f, 0.0f, 0.0f}, {}, nullptr);
    EXPECT_EQ(vChar->a_iNextRevival(), 4);

    vChar->a_iHP(0);
    vChar->OnRevival(false, {5.0f, 0.0f, 0.0f}, {}, nullptr);
    // The next count is one more than the last, 4 + 1 = 5. It is raised only when the unit is
    // online and has no HP, as the two calls before show.
    EXPECT_EQ(vChar->a_iNextRevival(), 5);
    EXPECT_FLOAT_EQ(vChar->GetObject()->Position().x, 5.0f) << "an unpaid revival moves to the given place";
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vDefends[0]->m_btAction, 2);
    // The request reuses the defend fields: the attack host carries the revival count 5 and the
    // damage carries the 100 HP to come back with.
    EXPECT_EQ(m_vScreen->m_vDefends[0]->m_lAttackHost, 5);
    EXPECT_EQ(m_vScreen->m_vDefends[0]->m_iDamage, 100);
    vChar->OnRevival(true, {9.0f, 0.0f, 0.0f}, {}, nullptr);
    EXPECT_FLOAT_EQ(vChar->GetObject()->Position().x, 5.0f) << "a paid one revives on the spot";
}

TEST_F(UnitDeathTest, ImmortalityLastsTheTablesTimeAndBlocksAttacks)
{
    AddFormula(JQ_StatType::ImmotalTime, {3.0f});
    auto vUnit = Unit("C", Record(100), JQ_UnitType::Char);
    auto vFX = engine::Object::Create("Immortal", vUnit->GetObject());
    auto vTimer = vFX->AddComponent<JQ_TimerCtrl>();
    // The effect starts hidden so that the checks below can see EnableImmotal show it.
    vFX->SetActive(false);
    vUnit->m_vImmotalFX = vFX;
    EXPECT_TRUE(vUnit->CanAttack());
    vUnit->EnableImmotal();
    EXPECT_TRUE(vFX->IsActiveSelf());
    EXPECT_FLOAT_EQ(vTimer->a_vTimer().a_fTime(), 3.0f);
    EXPECT_FALSE(vUnit->CanAttack());
    EXPECT_FALSE(vUnit->CanDefend(false));
    // Ended by hand instead of waiting out the 3 seconds; hiding the effect and allowing attacks
    // again go together.
    vUnit->DisableImmotal();
    EXPECT_FALSE(vFX->IsActiveSelf());
    EXPECT_TRUE(vUnit->CanAttack());
}

TEST_F(UnitDeathTest, AUnitWhosePartnerIsGoneDiesInTheNextPass)
{
    auto vPartner = Unit("P", Record(100));
    auto vUnit = Unit("U", Record(100));
    // The bond is kept as an ID and not as a reference, so the unit has to notice by itself that
    // its partner is no longer there.
    vUnit->m_iSharingDestinyUnitID = vPartner->a_iID();
    Frames(1);
    // A frame with the partner alive shows that the bond alone harms nobody.
    EXPECT_TRUE(vUnit);
    vPartner->Remove();
    Frames(2);
    EXPECT_FALSE(vUnit);
}

TEST_F(UnitDeathTest, AUnitFallsOnlyOverItsZoneOutsideWallsAndWhenItCanBePushed)
{
    auto vDB = Record(100);
    auto vUnit = Unit("U", vDB);
    auto vZone = engine::Object::Create("Fall")->AddComponent<JQ_ColliderObjCtrl>();
    auto vOther = engine::Object::Create("Other")->AddComponent<JQ_ColliderObjCtrl>();
    EXPECT_FALSE(vUnit->CanFall());
    vUnit->EnableFall(vZone, true);
    EXPECT_TRUE(vUnit->CanFall());
    vUnit->EnableFall(vOther, false);
    // The zone is cleared only when the zone being left is the one remembered. Otherwise leaving a
    // neighbouring zone would cancel a fall that is still possible.
    EXPECT_TRUE(vUnit->a_vFall() == vZone) << "leaving another zone keeps this one";
    vUnit->EnterWall(true);
    EXPECT_FALSE(vUnit->CanFall());
    vUnit->EnterWall(false);
    vDB->m_bCanPushed = false;
    // Zone and wall allow the fall again at this point, so the refusal comes from m_bCanPushed
    // alone.
    EXPECT_FALSE(vUnit->CanFall());
    vUnit->EnableFall(vZone, false);
    EXPECT_FALSE(vUnit->a_vFall());
}

} // namespace
