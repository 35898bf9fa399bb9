// The target picker and the checks that keep a chosen target: relations, range band,
// scores, the cone, the last-hit rule and the shared draws of the advance rate.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/foundation/JQ_Util.h"
#include "tests/unit/units/AnimatableFixture.h"

using namespace solvane::testing;
using Unit = JQ_AnimatableUnit;

namespace {

class SkillTargetPickTest : public AnimatableTest {
protected:
    std::vector<Ref<JQ_AnimatableUnit>> Pick(const Shared<JQ_SkillBase>& vSkill,
                                             const Ref<JQ_AnimatableUnit>& vUnit,
                                             glm::vec3 vDIR = glm::vec3(0.0f), float fMin = 0.0f,
                                             float fMax = 20.0f, bool bAdvRate = false)
    {
        return vSkill->PickTargets<JQ_AnimatableUnit>(m_vScreen, vUnit, vUnit->GetObject()->Position(), vDIR,
                                                      fMin, fMax, bAdvRate, nullptr);
    }

    static std::vector<std::string> Names(const std::vector<Ref<JQ_AnimatableUnit>>& vUnits)
    {
        std::vector<std::string> vNames;
        for (const auto& vUnit : vUnits) {
            vNames.push_back(vUnit->GetObject()->Name());
        }
        return vNames;
    }

    using Names_t = std::vector<std::string>;
};

TEST_F(SkillTargetPickTest, AUnitIsNeverItsOwnEnemyNotEvenInMelee)
{
    m_vScreen->eStageType = JQ_StageType::melee;
    auto vSkill = MakeSkill(1);
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    auto vOther = MakeUnit("Other", JQ_RelationType::alliance, glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(1);
    // In melee allies fight each other, but the performer stays out of its own list.
    EXPECT_EQ(Names(Pick(vSkill, vHero)), Names_t{"Other"});
    EXPECT_EQ(vHero->GetRelationType(vHero), JQ_RelationType::alliance);

    m_vScreen->eStageType = JQ_StageType::mission;
    EXPECT_TRUE(Pick(vSkill, vHero).empty());
    vSkill->eTarget = JQ_RelationType::alliance;
    EXPECT_EQ(Names(Pick(vSkill, vHero)), (Names_t{"Hero", "Other"}));
}

TEST_F(SkillTargetPickTest, ScoresPutNearerUnitsFirstThenSelectWeightAndFacing)
{
    auto vSkill = MakeSkill(1);
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    auto vFar = MakeUnit("Far", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 6.0f));
    auto vBehind = MakeUnit("Behind", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, -3.0f));
    auto vWeightRecord = Shared<TestRecord>::Make();
    vWeightRecord->fSelectWeight = 5.0f;
    auto vHeavy = MakeUnit("Heavy", JQ_RelationType::enemy, glm::vec3(8.0f, 0.0f, 0.0f), vWeightRecord);
    Frames(1);

    // Distance alone: 3, 6, 8 - 5 = 3 ties with Behind and keeps the scene's order after it.
    EXPECT_EQ(Names(Pick(vSkill, vHero)), (Names_t{"Behind", "Heavy", "Far"}));
    EXPECT_FLOAT_EQ(vSkill->GetTargetPriority<JQ_AnimatableUnit>(vHero, vFar, glm::vec3(0.0f),
                                                                 glm::vec3(0.0f, 0.0f, 1.0f), 6.0f),
                    -6.0f);

    // Facing +z with weight 4: Far gains 4, Behind loses 4, Heavy (to the side) nothing.
    vSkill->fDirWeight = 4.0f;
    EXPECT_EQ(Names(Pick(vSkill, vHero)), (Names_t{"Far", "Heavy", "Behind"}));
}

// A trap strikes but is part of the ground: a skill that runs on to the next foe, nearest
// or farthest, never takes it for one.
TEST_F(SkillTargetPickTest, AUnitWhoseRecordForbidsAttacksIsNeverATarget)
{
    auto vSkill = MakeSkill(1);
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    auto vTrapRecord = Shared<TestRecord>::Make();
    vTrapRecord->bCanAttack = false;
    MakeUnit("Trap", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 2.0f), vTrapRecord);
    MakeUnit("Near", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    MakeUnit("Far", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 9.0f));
    Frames(1);

    EXPECT_EQ(Names(Pick(vSkill, vHero)), (Names_t{"Near", "Far"}));
}

TEST_F(SkillTargetPickTest, TheRangeBandCountsFromTheEdgesAndIncludesBothEnds)
{
    auto vSkill = MakeSkill(1);
    auto vHero =
        MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), nullptr, 0, JQ_SpawnType::Moveable, true,
                 [](const Ref<JQ_TestAnimatable>& vUnit) { FieldOf<float>(vUnit, "m_fRadius") = 0.5f; });
    auto vTouching = MakeUnit(
        "Touching", JQ_RelationType::enemy, glm::vec3(1.0f, 0.0f, 0.0f), nullptr, 0, JQ_SpawnType::Moveable,
        true, [](const Ref<JQ_TestAnimatable>& vUnit) { FieldOf<float>(vUnit, "m_fRadius") = 0.5f; });
    auto vApart = MakeUnit("Apart", JQ_RelationType::enemy, glm::vec3(-3.0f, 0.0f, 0.0f));
    Frames(1);

    EXPECT_EQ(Names(Pick(vSkill, vHero, glm::vec3(0.0f), 0.0f, 0.0f)), Names_t{"Touching"});
    // Apart stands 3 from the centre, 2.5 from the performer's edge.
    EXPECT_EQ(Names(Pick(vSkill, vHero, glm::vec3(0.0f), 2.5f, 2.5f)), Names_t{"Apart"});
    EXPECT_TRUE(Pick(vSkill, vHero, glm::vec3(0.0f), 2.6f, 20.0f).empty());
}

TEST_F(SkillTargetPickTest, ASkillWithoutTargetTypeAimsAtItsPerformerAlone)
{
    auto vSkill = MakeSkill(1);
    vSkill->eTarget = JQ_RelationType::none;
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(Names(Pick(vSkill, vHero, glm::vec3(0.0f, 0.0f, -1.0f), 50.0f, 60.0f)), Names_t{"Hero"});
}

TEST_F(SkillTargetPickTest, TheConeLiesAroundTheGivenDirectionOrTheBestCandidate)
{
    auto vSkill = MakeSkill(1);
    vSkill->fCosMin = 0.5f; // 60 degrees either side
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    MakeUnit("East", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
    MakeUnit("NorthEast", JQ_RelationType::enemy, glm::vec3(3.0f, 0.0f, 3.0f));
    MakeUnit("North", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 5.0f));
    Frames(1);

    // Towards +z: East lies at 90 degrees and drops out; height in the direction is ignored.
    EXPECT_EQ(Names(Pick(vSkill, vHero, glm::vec3(0.0f, 7.0f, 1.0f))), (Names_t{"NorthEast", "North"}));
    // No direction: the cone follows the nearest, East.
    EXPECT_EQ(Names(Pick(vSkill, vHero)), (Names_t{"East", "NorthEast"}));
}

TEST_F(SkillTargetPickTest, ABestCandidateOnThePointUsesTheFacingAndNoFacingMeansNoResult)
{
    auto vSkill = MakeSkill(1);
    vSkill->fCosMin = 0.5f;
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    MakeUnit("Inside", JQ_RelationType::enemy, glm::vec3(0.0f));
    MakeUnit("Ahead", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 4.0f));
    MakeUnit("Aside", JQ_RelationType::enemy, glm::vec3(4.0f, 0.0f, 0.0f));
    Frames(1);
    // The one on the point has no direction of its own, so the cone around the facing
    // keeps only the unit ahead.
    EXPECT_EQ(Names(Pick(vSkill, vHero)), Names_t{"Ahead"});

    vHero->GetObject()->SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    ASSERT_NEAR(vHero->GetObject()->Forward().y, 1.0f, 1e-5f);
    EXPECT_TRUE(Pick(vSkill, vHero).empty());
}

TEST_F(SkillTargetPickTest, ACandidateTooFarForTheSkillStaysOnlyWhenThePerformerCanDash)
{
    auto vSkill = MakeSkill(1);
    vSkill->fRangeMax = 5.0f;
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    MakeUnit("Near", JQ_RelationType::enemy, glm::vec3(4.0f, 0.0f, 0.0f));
    MakeUnit("Far", JQ_RelationType::enemy, glm::vec3(8.0f, 0.0f, 0.0f));
    Frames(1);
    // An animatable unit cannot dash.
    EXPECT_EQ(Names(Pick(vSkill, vHero)), Names_t{"Near"});
}

TEST_F(SkillTargetPickTest, TheLastHitRuleFindsNothingWithoutAPerformedSkill)
{
    auto vSkill = MakeSkill(1);
    vSkill->bNeedLastHit = true;
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_TRUE(Pick(vSkill, vHero).empty());
}

TEST_F(SkillTargetPickTest, TheAdvanceRateDrawTakesOneSharedNumberPerCandidateInTableOrder)
{
    auto vSkill = MakeSkill(1);
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    const int vRates[] = {100, 0, 50};
    for (int i = 0; i < 3; ++i) {
        MakeUnit("Enemy" + std::to_string(i), JQ_RelationType::enemy,
                 glm::vec3(2.0f + static_cast<float>(i), 0.0f, 0.0f), nullptr, 0, JQ_SpawnType::Moveable,
                 true, nullptr, vRates[i]);
    }
    Frames(1);

    // A rate of 0 is never drawn for; the others take one number each, in table order.
    JQ_Util::RandomSeed(77);
    const int iFirst = JQ_Util::Random(100);
    const int iSecond = JQ_Util::Random(100);
    const int iAfter = JQ_Util::Random();
    ASSERT_LT(iFirst, 100);

    JQ_Util::RandomSeed(77);
    const auto vPicked = Names(Pick(vSkill, vHero, glm::vec3(0.0f), 0.0f, 20.0f, true));
    EXPECT_EQ(JQ_Util::Random(), iAfter);
    EXPECT_EQ(vPicked, iSecond < 50 ? (Names_t{"Enemy0", "Enemy2"}) : Names_t{"Enemy0"});

    // Without the draw every rate passes and nothing is drawn.
    JQ_Util::RandomSeed(77);
    EXPECT_EQ(Pick(vSkill, vHero).size(), 3u);
    EXPECT_EQ(JQ_Util::Random(100), iFirst);
}

TEST_F(SkillTargetPickTest, AChosenTargetIsKeptOnlyWhileTheRecordKnowsTheSkillAndTheTargetLives)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vKnown = MakeSkill(10);
    vRecord->vAutos = {vKnown};
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    auto vEnemy = MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
    auto vFriend = MakeUnit("Friend", JQ_RelationType::alliance, glm::vec3(-2.0f, 0.0f, 0.0f));
    Frames(1);

    EXPECT_TRUE(vHero->CheckTarget(vKnown, vEnemy) == vEnemy);
    EXPECT_FALSE(vHero->CheckTarget(vKnown, vFriend));
    EXPECT_FALSE(vHero->CheckTarget(MakeSkill(11), vEnemy));
    EXPECT_FALSE(vHero->CheckTarget(nullptr, vEnemy));
    EXPECT_TRUE(vHero->CheckTarget(m_vScreen, vKnown, vEnemy) == vEnemy);

    vEnemy->DoDIE();
    Frames(1);
    EXPECT_FALSE(vHero->CheckTarget(vKnown, vEnemy));
}

} // namespace
