// Stat formulas, constant getters, option ratings and combat formulas against values
// worked out by hand in single precision.

#include <cmath>

#include "engine/core/Random.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_SendGoldParamType.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Util.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// A formula row of type eType with the given parameters.
ChartRow Row(JQ_StatType eType, const std::vector<std::string>& vParams, ChartRow vExtra = {})
{
    // Ids are one above the enum value, as in the loaded sheet, so a test names the stat and never
    // the row number.
    ChartRow vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                     {"iParamCount", std::to_string(vParams.size())}};
    for (std::size_t i = 0; i < vParams.size(); ++i) {
        vRow.emplace_back("fParam" + std::to_string(i), vParams[i]);
    }
    // Extra keys go last. The damaged-count test passes a second iParamCount this way, and it has
    // to win over the true count of 2 for that test to mean anything.
    vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
    return vRow;
}

// A record whose rate is fixed, as a character's or an item's would be.
class FixedRateDB : public JQ_FormulaDB {
public:
    explicit FixedRateDB(float fRate) : m_fRate(fRate) {}
    // The chart row is ignored, so the same rate applies to any stat and the results differ only
    // through the row's parameters. The base record's own rate is 0.
    float GetStatRate(const Shared<JQ_FormulaData>&) override { return m_fRate; }

private:
    float m_fRate;
};

class FormulaTest : public solvane::testing::ChartTest {
protected:
    // This has to return void because ASSERT_TRUE leaves the function with a bare return. The
    // patch must be written before LoadAll, which is what makes the rows visible to the static
    // getters.
    void LoadFormulas(std::vector<ChartRow> vRows)
    {
        WritePatched("jq_class_chart", {{"JQ_FORMULA_CHART", std::move(vRows)}});
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(FormulaTest, StatRuleWorksInSinglePrecisionAndKeepsItsFloorAndGaps)
{
    LoadFormulas({
        Row(JQ_StatType::AP, {"0.7", "0.5"}, {{"btBasicStat", "1"}}),
        Row(JQ_StatType::DP, {"1", "0.5"}),
        Row(JQ_StatType::AS, {"1", "0.5"}),
        Row(JQ_StatType::ExtraMS, {"1", "0.5"}),
        Row(JQ_StatType::HP, {"1"}),
        Row(JQ_StatType::AncientCategoryPassive, {"2", "5", "10", "15"}),
        Row(JQ_StatType::AncientFinalPassive, {"1", "1"}),
    });

    // 100 x 0.1 x 0.7: 7 in single precision, 6.99999998... in double.
    FixedRateDB vRecord(0.1f);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::AP), 7);
    auto vAP = JQ_FormulaData::GetFormulaData(JQ_StatType::AP);
    ASSERT_TRUE(vAP);
    EXPECT_EQ(vAP->a_eBasicSTAT(), JQ_StatType::AP);
    // 100 x 1.2 x 0.7 = 84, so the row's second parameter, 0.5, adds nothing at the last argument
    // of 1.
    EXPECT_EQ(vAP->CalcValue(100.0f, 1.2f, 1), 84);

    // Rate 0 still gives 1; the uncomputed stats and rows 39 and 40 give 0.
    JQ_FormulaDB vBase;
    // 100 x 0 x 1 is 0, and the floor raises it to 1. The floor is reached only by stats the rule
    // really computes, which is why the ones below can give 0.
    EXPECT_EQ(vBase.CalcSTAT(JQ_StatType::DP), 1);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::AS), 0);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::ExtraMS), 0);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::AncientCategoryPassive), 0);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::AncientFinalPassive), 0);
    // A row without p1 and a stat without a row give 0, not the floor of 1.
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::HP), 0);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::AL), 0);
    EXPECT_EQ(vRecord.CalcSTAT(JQ_StatType::None), 0);

    // CalcSTAT works a value out on the spot, while GetSTAT reads what UpdateSTATs stored, so this
    // call has to come first. DP becomes 100 x 0.1 x 1 = 10.
    vRecord.UpdateSTATs();
    EXPECT_EQ(vRecord.GetSTAT(JQ_StatType::AP), 7);
    EXPECT_EQ(vRecord.GetSTAT(JQ_StatType::DP), 10);
    EXPECT_EQ(vRecord.GetSTAT(JQ_StatType::None), 0);
    EXPECT_EQ(vRecord.GetSTAT(JQ_StatType::LC), 0);
}

// The rows are deliberately too short, too long or fractional for some getters. A getter may use
// its row, ignore it for a built-in value, or cut a fraction off, and the checks pin down which.
TEST_F(FormulaTest, ConstantGettersTestTheirParameterCounts)
{
    LoadFormulas({
        Row(JQ_StatType::TrySendMinimumLevel, {"10", "20"}),
        Row(JQ_StatType::AncientGroupTime, {"100", "30"}),
        Row(JQ_StatType::CostumeRate, {"1.5", "12.9"}),
        Row(JQ_StatType::SendGoldInfo, {"100", "5", "9000"}),
        Row(JQ_StatType::BattlefieldDifficultyByRate, {"1", "1.5"}),
        Row(JQ_StatType::EnableGainRewardBossHP, {"0.3", "0.4"}),
        Row(JQ_StatType::RewardRate, {"1.5", "1.2", "1"}),
        Row(JQ_StatType::ArenaData, {"120.7"}),
        Row(JQ_StatType::OrganizeMaterialsGrade, {"2", "5"}),
        Row(JQ_StatType::ReinforceHiddenEffect, {"3.9", "7"}),
        Row(JQ_StatType::ImmotalTime, {}),
    });

    // The result is 80 although the row holds 10 and 20, so a row being there doesn't mean its
    // values are used. The group cool time below behaves alike: it gives 20, not the row's 30.
    EXPECT_EQ(JQ_FormulaData::GetSendGoldMinimumLevel(), 80);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetAncientSkillAheadCoolTime(), 100.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetAncientSkillGroupCoolTime(), 20.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetCostumeRate(), 1.5f);
    // 12.9 is cut to 12, not rounded to 13. The row stops after two parameters, so the maximum
    // count, its third, is 0.
    EXPECT_EQ(JQ_FormulaData::GetCostumeMaxCORE(), 12);
    EXPECT_EQ(JQ_FormulaData::GetCostumeMaxCOUNT(), 0);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Max), 9000.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetBattlefieldDiffcultyBtRate(JQ_Difficulty::normal), 1.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType::subjugate), 0.3f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType::mission), 0.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType::daily), 0.0f);
    // Good takes the middle of the three rates. A failed stage gets 0, which is not a value of the
    // row.
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetRewardRATE(JQ_StageResult::Good), 1.2f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetRewardRATE(JQ_StageResult::Failed), 0.0f);
    EXPECT_EQ(JQ_FormulaData::GetArenaPlay_ZiroPrice(), 120);
    // The arena row holds just the price, cut from 120.7 to 120, so the 5 here is a built-in
    // value.
    EXPECT_EQ(JQ_FormulaData::GetArenaMatchWaitTime(), 5);
    // The parameters are plain grade values: 2 is rare, chosen by true, and 5 is legend, chosen by
    // false.
    EXPECT_EQ(JQ_FormulaData::GetOrganizeMaterialsGrade(true), JQ_ItemGradeType::rare);
    EXPECT_EQ(JQ_FormulaData::GetOrganizeMaterialsGrade(false), JQ_ItemGradeType::legend);
    EXPECT_EQ(JQ_FormulaData::GetReinforceHiddenEffectRate(), (std::pair<int, int>{3, 7}));
    // This row exists but has no parameters at all, and the getter answers 0 without reading a
    // first one.
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetImmotalTime(), 0.0f);

    // Rows the sheet lacks give the built-in defaults.
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetPotionBasicCoolTime(), 2.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetRecoveryAmountPerPotion(), 8000.0f);
    EXPECT_EQ(JQ_FormulaData::GetServerMessageCost(), 50);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetKeyschargingTime(), 3600.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetRealTimeRaidUseLimitLevel(), 50.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetChemiStatByAncientForce(4), 10.0f);
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetReinforceHiddenEffectTime(9), 2.0f);
    EXPECT_EQ(JQ_FormulaData::GetStatTypename(JQ_StatType::AL), "text_key_status_AR");
    EXPECT_EQ(JQ_FormulaData::GetStatTypename(JQ_StatType::LC), "");
    EXPECT_EQ(JQ_FormulaData::GetStatIcon(JQ_StatType::AP), "");
}

TEST_F(FormulaTest, ADamagedParameterCountReadsNoMoreThanTheRowHolds)
{
    // Two parameters are present while the count claims two billion. Trusting it would mean room
    // for two billion values and reads far beyond the row.
    LoadFormulas({Row(JQ_StatType::AP, {"3", "4"}, {{"iParamCount", "2000000000"}})});
    auto vRow =
        m_vChartMGR->GetChartDB(JQ_ChartType::Formula)->GetDIC().at(static_cast<int>(JQ_StatType::AP) + 1);
    const auto& vParams = vRow.As<JQ_FormulaData>()->a_vParam();
    // This is an ASSERT because the two checks at the end index the list; a shorter one has to
    // stop the test first.
    ASSERT_GE(vParams.size(), 2u);
    EXPECT_LE(vParams.size(), 6u) << "bounded by the row's keys";
    EXPECT_FLOAT_EQ(vParams[0], 3.0f);
    EXPECT_FLOAT_EQ(vParams[1], 4.0f);
}

TEST_F(FormulaTest, OptionRatingsFollowTheLimitRow)
{
    // These two run before LoadFormulas, while there are no option rows: even 0.99 is then rated
    // C, and the performance rate is 0.
    EXPECT_EQ(JQ_FormulaData::GetOptionRATEtoSTR(0.99f), "C");
    EXPECT_FLOAT_EQ(JQ_FormulaData::GetOptionPerformanceRate(), 0.0f);

    LoadFormulas({
        Row(JQ_StatType::OptionRateLimit, {"0.7", "0.85", "0.95"}),
        Row(JQ_StatType::OptionPerforRate, {"0.5", "1"}),
    });
    // A limit belongs to the band above it, so 0.7 is already B and 0.95 already S. The pair 0.9
    // and A lies between the limits 0.85 and 0.95.
    const std::vector<std::pair<float, std::string>> vBands = {
        {0.5f, "C"}, {0.7f, "B"}, {0.9f, "A"}, {0.95f, "S"}, {0.99f, "S"}};
    for (const auto& [fRate, strBand] : vBands) {
        EXPECT_EQ(JQ_FormulaData::GetOptionRATEtoSTR(fRate), strBand) << fRate;
    }
    // Bands are numbered upward from C as 0, which makes A number 2.
    EXPECT_EQ(JQ_FormulaData::GetOptionRATEtoINDEX(0.9f), 2);

    JQ_Util::RandomSeed(17);
    for (int i = 0; i < 300; ++i) {
        const float fRate = JQ_FormulaData::GetOptionPerformanceRate();
        EXPECT_GE(fRate, 0.5f);
        EXPECT_LE(fRate, 1.0f);
        // Rates come in steps of 0.0001, so 10000 times a rate must be nearly whole: 0.7312 gives
        // 7312. The tolerance allows for float error, which is about 0.001 at this size.
        const float fSteps = fRate * 10000.0f;
        EXPECT_NEAR(fSteps, std::round(fSteps), 0.01f);
    }
}

TEST_F(FormulaTest, CombatFormulasScaleClampAndRoll)
{
    LoadFormulas({
        Row(JQ_StatType::DI, {"90", "111", "100"}),
        Row(JQ_StatType::CriticalDI, {"90", "111", "0"}),
        Row(JQ_StatType::DB, {"1", "10", "0", "0"}),
        Row(JQ_StatType::CriticalDB, {"0", "0", "1", "3"}),
        Row(JQ_StatType::HR, {"1", "70", "30", "0.5"}),
    });

    // Rows outside the ranges come back unchanged and leave the shared draws alone.
    JQ_Util::RandomSeed(5);
    EXPECT_EQ(JQ_FormulaData::PickRANGE(JQ_StatType::DropGoldI, std::int64_t{1234}), 1234);
    // This row exists, but its third parameter, the divisor, is 0. The value comes back as it was
    // instead of being divided by zero.
    EXPECT_FLOAT_EQ(JQ_FormulaData::PickRANGE(JQ_StatType::CriticalDI, 50.0f), 50.0f);
    EXPECT_EQ(JQ_FormulaData::CheckBOUND(JQ_StatType::DropExpB, std::int64_t{-4}), -4);
    // The seed is set again and the same number must come out. Had one of the three calls above
    // used up a draw, the two numbers would come from different places in the sequence.
    const int iNext = JQ_Util::Random(1000);
    JQ_Util::RandomSeed(5);
    EXPECT_EQ(JQ_Util::Random(1000), iNext);

    for (int i = 0; i < 100; ++i) {
        // The third parameter is the scale: 90 / 100 of 1000 is 900. The upper parameter itself is
        // not drawn, so 111 allows up to 110, or 1100, and a result of 1110 would fail.
        const auto lValue = JQ_FormulaData::PickRANGE(JQ_StatType::DI, std::int64_t{1000});
        EXPECT_GE(lValue, 900);
        EXPECT_LE(lValue, 1100);
    }

    // The four parameters are two pairs of switch and bound, lower first. DB turns on only the
    // lower bound, so 5 rises to 10 and 50 passes; CriticalDB turns on only the upper one, so 50
    // falls to 3 and 2 passes.
    EXPECT_FLOAT_EQ(JQ_FormulaData::CheckBOUND(JQ_StatType::DB, 5.0f), 10.0f);
    EXPECT_EQ(JQ_FormulaData::CheckBOUND(JQ_StatType::DB, std::int64_t{50}), 50);
    EXPECT_FLOAT_EQ(JQ_FormulaData::CheckBOUND(JQ_StatType::CriticalDB, 50.0f), 3.0f);
    EXPECT_EQ(JQ_FormulaData::CheckBOUND(JQ_StatType::CriticalDB, std::int64_t{2}), 2);

    // Equal levels: x = 0.5, chance 70 + 15 = 85 percent.
    JQ_Util::RandomSeed(9);
    int iHits = 0;
    for (int i = 0; i < 2000; ++i) {
        iHits += JQ_FormulaData::CheckRATE(JQ_StatType::HR, 100, 0.0f, 100, 0.0f) ? 1 : 0;
    }
    // Over 2000 rolls the expected spread is about 0.008, so 0.03 leaves nearly four times that.
    // The fixed seed makes the count repeatable.
    EXPECT_NEAR(iHits / 2000.0, 0.85, 0.03);
    EXPECT_FALSE(JQ_FormulaData::CheckRATE(JQ_StatType::HR, 0, 0.0f, 100, 0.0f));
    // The DI row is a range and not a chance, so the levels that hit 85 percent of the time with
    // HR give false here.
    EXPECT_FALSE(JQ_FormulaData::CheckRATE(JQ_StatType::DI, 100, 0.0f, 100, 0.0f));
}

} // namespace
