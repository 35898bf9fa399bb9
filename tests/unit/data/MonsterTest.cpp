// The monster record from a stage file: stats as the unit row gives them, flags and
// elements, skill sets from AI sets, follow-up series and their ends.

#include <chrono>
#include <thread>

#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/charts/JQ_UnitSkillData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/data/model/JQ_UnitSeriesSkill.h"
#include "game/data/model/JQ_UnitSkillBase.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Every cell is text, as the chart rows hold string pairs. The rate is derived from the id, so row
// 1 has rate 10 and a test can tell which AI row a skill took it from. Reuse time and range are
// the same in each row; a skill that reports something else did not take it from its row.
ChartRow AI(int iID, int iSkill, int iSet, int iNext, int iUnit = 501)
{
    return {{"iID", std::to_string(iID)},
            {"iSkill", std::to_string(iSkill)},
            {"iSetID", std::to_string(iSet)},
            {"iNextID", std::to_string(iNext)},
            {"iUnitID", std::to_string(iUnit)},
            {"iRate", std::to_string(iID * 10)},
            {"fReuseTime", "3"},
            {"fRangeMAX", "4.5"}};
}

// Loads one stage file before each test, and the tests read its rows through the game manager.
// Most expected numbers in the tests come from the sheets in SetUp, so a changed row there can
// shift the set sizes, key lists and series of several tests.
class MonsterTest : public solvane::testing::ChartTest {
protected:
    // The file has to be written before the load starts, and the base set-up comes first because
    // WritePatched belongs to it. A fatal assertion in here keeps the test body from running.
    void SetUp() override
    {
        ChartTest::SetUp();
        // Unit 501 fills most columns and unit 502 nearly none, to show the defaults. AI row 5
        // names skill 9004, which has no skill row. The next ids form loops on purpose: 1 and 2
        // point at each other, 6 at itself, and 7 leads to 8, 9 and back to 8. Rows 10 and 11 name
        // neither unit nor skill and are read by id for their parameters.
        WritePatched("stage/test_monsters",
                     {{"JQ_UNIT_CHART",
                       {{{"iID", "501"},
                         {"iAP", "120"},
                         {"iHP", "900"},
                         {"iRecoverHP", "4"},
                         {"iCriticalAP", "7"},
                         {"iBloodDP", "3"},
                         {"btElementType", "0"},
                         {"iElementAP", "25"},
                         {"iElementDP", "15"},
                         {"btCanAttack", "1"},
                         {"btCanPushed", "1"},
                         {"lDropGold", "40"},
                         {"fSelectWeight", "2"},
                         {"strModel", "mon_wolf"}},
                        {{"iID", "502"}, {"iAP", "5"}}}},
                      {"JQ_UNITSKILL_CHART",
                       {{{"iID", "9001"},
                         {"btType", "1"},
                         {"iStatCount", "1"},
                         {"btUseStat0", "1"},
                         {"iStatValue0", "40"}},
                        {{"iID", "9002"}, {"btType", "0"}},
                        {{"iID", "9003"}, {"btType", "3"}},
                        // The first stat column names no stat, so one stat is listed for a count of two.
                        {{"iID", "9005"},
                         {"btType", "1"},
                         {"iStatCount", "2"},
                         {"btUseStat0", "0"},
                         {"btUseStat1", "1"},
                         {"iStatValue0", "11"},
                         {"iStatValue1", "22"},
                         {"iBlendCount", "2"},
                         {"iBlend0", "1"},
                         {"iBlend1", "2"}}}},
                      {"JQ_AI_CHART",
                       {AI(1, 9001, 0, 2),
                        AI(2, 9003, 0, 1),
                        AI(3, 9002, 0, 0),
                        AI(4, 9002, 1, 0),
                        AI(5, 9004, 1, 0),
                        AI(6, 9005, 2, 6),
                        AI(7, 9001, 3, 8),
                        AI(8, 9003, 3, 9),
                        AI(9, 9003, 3, 8),
                        {{"iID", "10"}, {"iParamCount", "2"}, {"iParam0", "7"}, {"iParam1", "-3"}},
                        // A damaged count far beyond the row's keys.
                        {{"iID", "11"}, {"iParamCount", "2000000000"}, {"iParam0", "5"}}}}});
        m_vGameMGR = JQ_GameMGR::a_inst();
        ASSERT_TRUE(m_vGameMGR);
        // Load yields a routine that runs over several frames, so no row can be counted on until
        // its handle is done. The assertion after the wait stops the test from reading a
        // half-loaded stage.
        auto vHandle =
            m_vGameMGR->StartRoutine(m_vGameMGR->Load("test_monsters", glm::vec3(0.0f), glm::vec3(0.0f)));
        FramesUntil([&] { return vHandle.IsDone(); });
        ASSERT_TRUE(vHandle.IsDone());
    }

    // The row comes from the tables the stage load filled, so this works after SetUp only. The
    // template argument picks the record type that the shared factory makes.
    Shared<JQ_UnitDB> Monster(int iUnitID)
    {
        return JQ_UnitBaseDB::CreateUnitBaseDB<JQ_UnitDB>(
            m_vGameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, iUnitID));
    }

    Ref<JQ_GameMGR> m_vGameMGR;
};

TEST_F(MonsterTest, StatsAreTheRowsOwnAndUnlistedStatsAreOne)
{
    auto vMonster = Monster(501);
    ASSERT_TRUE(vMonster->a_vUnitData());
    using S = JQ_StatType;
    // DP has no column in row 501 and reads 0, while AS, MS, ExtraHP and None read 1. ElementAP
    // and ElementDP read 1 here although the row says 25 and 15: those values are asked for by
    // element, below.
    const std::pair<S, int> vCases[] = {
        {S::AP, 120}, {S::HP, 900}, {S::DP, 0},      {S::Recover, 4},   {S::CriticalAP, 7}, {S::BloodDP, 3},
        {S::AS, 1},   {S::MS, 1},   {S::ExtraHP, 1}, {S::ElementAP, 1}, {S::ElementDP, 1},  {S::None, 1},
    };
    for (const auto& [eStat, iValue] : vCases) {
        // A plain expectation lets the loop go on after a mismatch, and the cast prints the stat
        // as a number to tell which entry failed.
        EXPECT_EQ(vMonster->GetSTAT(eStat), iValue) << "stat " << static_cast<int>(eStat);
    }
    // Element type 0 is Fire, so the row's 25 and 15 count for Fire, and Ice gets 0.
    EXPECT_EQ(vMonster->GetElementAP(JQ_ElementType::Fire), 25);
    EXPECT_EQ(vMonster->GetElementDP(JQ_ElementType::Fire), 15);
    EXPECT_EQ(vMonster->GetElementAP(JQ_ElementType::Ice), 0);
    EXPECT_TRUE(vMonster->CanAttack());
    EXPECT_TRUE(vMonster->CanPushed());
    EXPECT_EQ(vMonster->GetDropGold(), 40);
    EXPECT_FLOAT_EQ(vMonster->GetSelectWeight(), 2.0f);
    EXPECT_FALSE(vMonster->GetDropGroup());

    // Missing flag columns turn both flags off; a missing element is none.
    auto vPlain = Monster(502);
    EXPECT_FALSE(vPlain->CanAttack());
    EXPECT_FALSE(vPlain->CanPushed());
    // The default must not be 0, because 0 is a real element, Fire; a unit without the column
    // would then turn into a fire unit.
    EXPECT_EQ(vPlain->a_vUnitData()->a_eElementType(), JQ_ElementType::None);
    // Covers the element values 0 to 4, from Fire to Dark.
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(vPlain->GetElementAP(static_cast<JQ_ElementType>(e)), 0);
    }

    // Without a row: zero stats, neutral flags, no skills.
    auto vBare = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_UnitDB>(nullptr);
    EXPECT_EQ(vBare->GetSTAT(S::AP), 0);
    // The neutral 1 for AS depends on having a row: without one it is 0 like AP.
    EXPECT_EQ(vBare->GetSTAT(S::AS), 0);
    EXPECT_TRUE(vBare->CanAttack());
    EXPECT_TRUE(vBare->CanPushed());
    EXPECT_EQ(vBare->GetDropEXP(), 0);
    // Resetting the skills without a row has to leave the list empty rather than reach through the
    // missing row.
    vBare->ResetSKILLs(0);
    EXPECT_TRUE(vBare->a_dicSKILLs().empty());
}

TEST_F(MonsterTest, SkillSetsComeFromAISetsAndKeepTheirAIRowIds)
{
    // Set 0 lists rows 1, 2 and 3, but row 2 is a series row, which leaves two. Set 1 lists rows 4
    // and 5, but row 5 has no skill row, which leaves one. No row names set 9.
    auto vUnit = m_vGameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, 501);
    // Series rows and rows without a skill row join no set.
    EXPECT_EQ(vUnit->GetAIs(0).size(), 2u);
    EXPECT_EQ(vUnit->GetAIs(1).size(), 1u);
    EXPECT_TRUE(vUnit->GetAIs(9).empty());

    auto vMonster = Monster(501);
    // A new record reports set 0 before any reset has filled its skills.
    EXPECT_EQ(vMonster->a_iAI(), 0);
    vMonster->ResetSKILLs(0);
    // The keys are AI row ids, not skill ids. Skill 9002 is used by rows 3 and 4, so a skill id
    // could not tell those two apart.
    EXPECT_EQ(vMonster->a_dicSKILLs().Keys(), (std::vector<int>{1, 3}));
    const auto vActive = vMonster->GetActiveSKILLs();
    ASSERT_EQ(vActive.size(), 1u);
    // Row 1 is the active one, as row 3 uses the passive skill 9002. Its own id is the AI row's,
    // while GetSKILLID gives the skill row's. Rate, reuse time and range come from the AI row, the
    // stats from the skill row: one stat, AP with 40, so DP is 0.
    auto vHead = vActive[0];
    EXPECT_EQ(vHead->a_iID(), 1);
    EXPECT_EQ(vHead->GetSKILLID(), 9001);
    EXPECT_EQ(vHead->GetRate(), 10);
    EXPECT_FLOAT_EQ(vHead->GetReuseTime(), 3.0f);
    EXPECT_FLOAT_EQ(vHead->GetRangeMAX(), 4.5f);
    EXPECT_EQ(vHead->GetSTAT(JQ_StatType::AP), 40);
    EXPECT_EQ(vHead->GetSTAT(JQ_StatType::DP), 0);
    EXPECT_EQ(vMonster->FindSKILL(3)->GetSkillType(), JQ_SkillType::passive);

    // A set of passive skills only: no active skills, every skill still found.
    vMonster->ResetSKILLs(1);
    EXPECT_EQ(vMonster->a_iAI(), 1);
    EXPECT_TRUE(vMonster->GetActiveSKILLs().empty());
    ASSERT_TRUE(vMonster->FindSKILL(4));
    EXPECT_EQ(vMonster->FindSKILL(4)->a_iID(), 4);
    // A reset replaces the skills instead of adding to them, so skill 1 of set 0 is gone.
    EXPECT_FALSE(vMonster->FindSKILL(1));

    // A set without rows keeps the skills and the set.
    vMonster->ResetSKILLs(9);
    // The request is refused as a whole: the set stays 1 instead of becoming 9, and skill 4 can
    // still be found.
    EXPECT_EQ(vMonster->a_iAI(), 1);
    EXPECT_TRUE(vMonster->FindSKILL(4));
}

TEST_F(MonsterTest, SeriesFollowTheNextRowsAndStopWhereTheyComeBack)
{
    auto vMonster = Monster(501);
    vMonster->ResetSKILLs(0);
    auto vHead = vMonster->FindSKILL(1);
    // Both parts are needed before the keys are read, since a skill without follow-ups has no
    // series dictionary at all.
    ASSERT_TRUE(vHead && vHead->a_dicSERIES());
    // Row 2 leads back to the head, so the series is row 2 alone.
    EXPECT_EQ(vHead->a_dicSERIES()->Keys(), (std::vector<int>{2}));
    // FindSKILL also reaches follow-ups, by their own AI row id. The cast gives nothing unless the
    // skill really is a series skill.
    auto vSeries = vMonster->FindSKILL(2).As<JQ_UnitSeriesSkill>();
    ASSERT_TRUE(vSeries);
    EXPECT_EQ(vHead->GetNextSKILL(), Shared<JQ_SkillBase>(vSeries));
    EXPECT_EQ(vSeries->GetSkillType(), JQ_SkillType::series);
    // Row 2 says 3 for the reuse time, yet a follow-up reports 0.
    EXPECT_FLOAT_EQ(vSeries->GetReuseTime(), 0.0f);
    // It answers for its head.
    EXPECT_EQ(vSeries->GetSTAT(JQ_StatType::AP), 40);
    // The host id is the head's AI row, 1, while GetSKILLID gives the head's skill row, 9001, and
    // not 9003 from the follow-up's own row. Only a_iID stays the follow-up's own.
    EXPECT_EQ(vSeries->GetHostSkillID(), 1);
    EXPECT_EQ(vSeries->GetSKILLID(), 9001);
    EXPECT_EQ(vSeries->a_iID(), 2);

    // 7 -> 8 -> 9 -> 8: the chain ends at the link already in it.
    vMonster->ResetSKILLs(3);
    auto vLong = vMonster->FindSKILL(7);
    ASSERT_TRUE(vLong && vLong->a_dicSERIES());
    // The head itself is not among the keys. Without a check for links already taken, 8 and 9
    // would lead to each other for ever.
    EXPECT_EQ(vLong->a_dicSERIES()->Keys(), (std::vector<int>{8, 9}));
    EXPECT_TRUE(vMonster->FindSKILL(9));
    // The previous set's series left with it.
    EXPECT_FALSE(vMonster->FindSKILL(2));
    // Row 9 names 8 as next, but the last link of a cut chain leads nowhere.
    EXPECT_FALSE(vMonster->FindSKILL(9)->GetNextSKILL());
}

TEST_F(MonsterTest, SkillNamingItselfAsNextMakesNoSeriesAndAShortStatListReadsSafely)
{
    auto vMonster = Monster(501);
    vMonster->ResetSKILLs(2);
    auto vSkill = vMonster->FindSKILL(6);
    ASSERT_TRUE(vSkill);
    // Row 6 has 6 as its next id. That leaves the dictionary unset rather than empty, and adds
    // nothing to the monster's own list of series skills.
    EXPECT_FALSE(vSkill->a_dicSERIES());
    EXPECT_TRUE(vMonster->a_dicSERIES_SKILLs().empty());
    // It repeats itself through its two blends, then the combo ends.
    EXPECT_EQ(vSkill->GetNextSKILL(), vSkill);
    // The call moves the combo on, so the same call gives another answer than before: of two
    // blends, the first call led to the second, and now none is left.
    EXPECT_FALSE(vSkill->GetNextSKILL());

    // Count 2, one listed stat: the search stops at the list's end.
    EXPECT_EQ(vSkill->GetSTAT(JQ_StatType::DP), 0);
}

TEST_F(MonsterTest, UnitSkillWithoutARuleOrWithASeriesRowIsNotMade)
{
    // Four ways to get nothing: no rule, a rule whose skill is a series skill, a rule whose skill
    // row is missing, and a follow-up without a head. Row 3 then shows that a plain rule does make
    // a skill, which keeps both its skill row 9002 and its AI row id 3.
    EXPECT_FALSE(JQ_UnitSkillBase::CreateUnitSkill(nullptr));
    EXPECT_FALSE(JQ_UnitSkillBase::CreateUnitSkill(m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 2)));
    EXPECT_FALSE(JQ_UnitSkillBase::CreateUnitSkill(m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 5)));
    EXPECT_FALSE(JQ_UnitSeriesSkill::CreateUnitSeriesSkill(
        nullptr, m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 2)));
    auto vSkill = JQ_UnitSkillBase::CreateUnitSkill(m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 3));
    ASSERT_TRUE(vSkill);
    EXPECT_EQ(vSkill->a_vUnitSkillData()->a_iID(), 9002);
    EXPECT_EQ(vSkill->a_iID(), 3);
}

TEST_F(MonsterTest, AIRuleParametersAreKeptAsReadAndADamagedCountStaysWithinTheRow)
{
    auto vRule = m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 10);
    ASSERT_TRUE(vRule);
    EXPECT_EQ(vRule->a_vParam(), (std::vector<int>{7, -3}));
    // Row 1 has no parameter count, which gives an empty list.
    EXPECT_TRUE(m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 1)->a_vParam().empty());

    auto vDamaged = m_vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, 11);
    ASSERT_TRUE(vDamaged);
    ASSERT_FALSE(vDamaged->a_vParam().empty());
    // Row 11 has three keys, and the list may hold no more entries than that. Taking the count at
    // its word would ask for two thousand million ints, about 8 GB.
    EXPECT_LE(vDamaged->a_vParam().size(), 3u);
    EXPECT_EQ(vDamaged->a_vParam()[0], 5);
}

} // namespace
