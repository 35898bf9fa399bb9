#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"

namespace {

using Gauge = JQ_BattleFieldTeamGaugeCtrl;

engine::DateTime At(int iDay, int iHour, int iMinute)
{
    return *engine::DateTime::FromParts(2026, 1, iDay, iHour, iMinute);
}

// The label rounds to one decimal with ties to even, on the single-precision percent.
TEST(TeamGaugeRules, PercentLabelRoundsHalfToEven)
{
    struct Case {
        float fPercent;
        const char* strShown;
    };
    for (const auto& c :
         {Case{5.25f, "5.2"}, Case{5.75f, "5.8"}, Case{0.25f, "0.2"}, Case{1.5f, "1.5"}, Case{10.0f, "10"},
          Case{0.0f, "0"}, Case{-2.25f, "-2.2"}, Case{7.35f, "7.3"}, Case{7.36f, "7.4"}}) {
        EXPECT_EQ(Gauge::FormatPercent(c.fPercent), c.strShown) << c.fPercent;
    }
}

// With a 10 percent maximum and 1 percent a kill, the balance runs -5..5 around 5.
TEST(TeamGaugeRules, PercentAndFillFollowTheBalance)
{
    struct Case {
        int iBalance;
        float fPercent;
        float fFill;
    };
    for (const auto& c :
         {Case{0, 5.0f, 0.1f}, Case{5, 10.0f, 0.2f}, Case{-5, 0.0f, 0.0f}, Case{2, 7.0f, 0.14f}}) {
        EXPECT_FLOAT_EQ(Gauge::CalcPercent(10.0f, 1.0f, c.iBalance), c.fPercent) << c.iBalance;
        EXPECT_FLOAT_EQ(Gauge::CalcFill(10.0f, 1.0f, c.iBalance), c.fFill) << c.iBalance;
        // The fill is the percent over 50.
        EXPECT_NEAR(Gauge::CalcFill(10.0f, 1.0f, c.iBalance), c.fPercent / 50.0f, 1e-6f);
    }
    EXPECT_FLOAT_EQ(Gauge::CalcPercent(50.0f, 1.5f, -3), 20.5f);
}

// The participants never pass the room's seats, the player counted on the own side.
TEST(BattlefieldListRules, PlayerCountIsCappedAtTheStageMaximum)
{
    struct Case {
        int iTeamList;
        bool bLeft;
        bool bPlunder;
        int iCount;
        int iMax;
    };
    for (const auto& c :
         {Case{3, true, false, 4, 4}, Case{4, true, false, 4, 4}, Case{0, true, false, 1, 4},
          Case{4, false, false, 4, 4}, Case{6, false, false, 4, 4}, Case{5, true, true, 6, 10},
          Case{9, true, true, 10, 10}, Case{12, false, true, 10, 10}}) {
        const auto [iCount, iMax] =
            JQ_BFPlayerListComponentCtrl::CalcPlayerCount(c.iTeamList, c.bLeft, c.bPlunder);
        EXPECT_EQ(iCount, c.iCount) << c.iTeamList << (c.bLeft ? " left" : " right")
                                    << (c.bPlunder ? " plunder" : "");
        EXPECT_EQ(iMax, c.iMax);
    }
}

// Hours of parity 1 open for 30 minutes: the next opening is this hour while it runs,
// else the next hour of that parity.
TEST(BattlefieldPrepareRules, OpeningHourFollowsParityAndDuration)
{
    struct Case {
        engine::DateTime vNow;
        int iStart;
        engine::DateTime vOpening;
    };
    for (const auto& c : {Case{At(5, 13, 40), 1, At(5, 15, 0)}, Case{At(5, 14, 10), 1, At(5, 15, 0)},
                          Case{At(5, 13, 10), 1, At(5, 13, 0)}, Case{At(5, 23, 45), 1, At(6, 1, 0)},
                          Case{At(5, 23, 10), 0, At(6, 0, 0)}, Case{At(5, 0, 29), 0, At(5, 0, 0)}}) {
        EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcOpeningHour(c.vNow, c.iStart, 1800).Ticks(),
                  c.vOpening.Ticks())
            << c.vNow.Hour() << ":" << c.vNow.Minute();
    }
    // A whole-hour opening is never "before its minute".
    EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcOpeningHour(At(5, 13, 59), 1, 3600).Ticks(),
              At(5, 13, 0).Ticks());
}

// The reward shown is the stage's gold raised by the running gold boosts.
TEST(BattlefieldPrepareRules, RewardGoldTakesTheGoldBoost)
{
    EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcRewardGold(1200, 0), 1200);
    EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcRewardGold(1200, 50), 1800);
    EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcRewardGold(999, 10), 1098);
    EXPECT_EQ(JQ_BattlefieldPrepareCtrl::CalcRewardGold(5'000'000'000LL, 100), 10'000'000'000LL);
}

} // namespace
