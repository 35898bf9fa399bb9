#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Object.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace solvane::testing {
namespace {

constexpr int kBattlefield = 30101;
constexpr int kMission = 10101;

// A battlefield whose row gives a 10 percent maximum, 1 percent a kill, 5 kills at most.
class TeamGaugeTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                      {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}},
                      {"JQ_CORE_LEVEL_CHART", {{{"iID", "1"}, {"lSearchAP", "0"}}}}});
        WritePatched("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                                        {"JQ_STAGE_CHART",
                                         {PlayStageRow(kBattlefield, JQ_StageType::battlefield),
                                          PlayStageRow(kMission, JQ_StageType::mission)}},
                                        {"JQ_BATTLEFIELD_CHART",
                                         {{{"iID", "1"},
                                           {"iStageID", std::to_string(kBattlefield)},
                                           {"fMaxBuff", "10"},
                                           {"btMaxKill", "5"},
                                           {"fRate", "1"}}}}});
        ASSERT_TRUE(LoadAll());
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        m_vAccount->a_lSerialNO(kMe);
        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vGauge = engine::Object::Create("TeamGauge")->AddComponent<JQ_BattleFieldTeamGaugeCtrl>();
    }

    Ref<JQ_BattleFieldTeamGaugeCtrl> m_vGauge;
};

TEST_F(TeamGaugeTest, KillsMoveTheBalanceWithinTheStageMaximum)
{
    // Before the gauge knows its battlefield, reports change nothing.
    m_vGauge->ResetTeamKillCount(0, true);
    EXPECT_EQ(m_vGauge->a_iTeamKillCount(), (std::array<int, 2>{0, 0}));

    Open(kBattlefield);
    MainChar(0);
    m_vGauge->Init();
    EXPECT_FLOAT_EQ(m_vGauge->a_fPercent(), 5.0f);
    // Six kills by Blue, six deaths of Red: the balances stop at plus and minus five.
    for (int i = 0; i < 6; ++i) {
        m_vGauge->ResetTeamKillCount(0, true);
        m_vGauge->ResetTeamKillCount(1, false);
    }
    EXPECT_EQ(m_vGauge->a_iTeamKillCount(), (std::array<int, 2>{6, 0}));
    EXPECT_EQ(m_vGauge->a_iKillCount(), (std::array<int, 2>{5, -5}));
    EXPECT_FLOAT_EQ(m_vGauge->a_fPercent(), 10.0f);
    // A team byte outside Blue and Red counts for nobody.
    m_vGauge->ResetTeamKillCount(2, true);
    m_vGauge->ResetTeamKillCount(7, false);
    EXPECT_EQ(m_vGauge->a_iTeamKillCount(), (std::array<int, 2>{6, 0}));
    EXPECT_EQ(m_vGauge->a_iKillCount(), (std::array<int, 2>{5, -5}));
    // A Red kill takes Blue's bonus back down a step.
    m_vGauge->ResetTeamKillCount(1, true);
    m_vGauge->ResetTeamKillCount(0, false);
    EXPECT_EQ(m_vGauge->a_iKillCount(), (std::array<int, 2>{4, -4}));
    EXPECT_FLOAT_EQ(m_vGauge->a_fPercent(), 9.0f);
}

TEST_F(TeamGaugeTest, AStageWithoutABattlefieldRowCountsNothing)
{
    Open(kMission);
    MainChar(1);
    m_vGauge->Init();
    m_vGauge->ResetTeamKillCount(1, true);
    EXPECT_EQ(m_vGauge->a_iTeamKillCount(), (std::array<int, 2>{0, 0}));
    EXPECT_FLOAT_EQ(m_vGauge->a_fPercent(), 0.0f);
}

} // namespace
} // namespace solvane::testing
