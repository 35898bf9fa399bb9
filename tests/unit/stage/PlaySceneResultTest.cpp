// The play scene's result hand-off: one pause window at a time, the graded reward of a
// clear and its boosts, weapons off on a failure, and a network-failure form and fights
// against players that grant nothing.

#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// Counts the tries the play scene reports to the missions.
class JQ_TryCountMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_TryCountMGR, JQ_MissionMGR)
public:
    using JQ_MissionMGR::AddMissionValue;
    void AddMissionValue(JQ_MissionConditionType eType, int iValue) override
    {
        if (eType == JQ_MissionConditionType::adv_try) {
            m_iTries += iValue;
        }
    }
    int m_iTries = 0;
};

ENGINE_DESCRIBE(JQ_TryCountMGR)

namespace {

using solvane::testing::ChartRow;
using solvane::testing::PlayStageRow;

constexpr int kMission = 10500;
// The fights against other players, which report no result to the server.
constexpr std::pair<int, JQ_StageType> kFights[] = {
    {90101, JQ_StageType::arena},
    {90901, JQ_StageType::duel},
    {91001, JQ_StageType::realtimeduel},
    {91101, JQ_StageType::melee},
};

// Grades Perfect, Good and NotBad pay 1.5, 1.2 and 1 times the row's reward.
ChartRow RewardRates()
{
    return {{"iID", std::to_string(static_cast<int>(JQ_StatType::RewardRate) + 1)},
            {"iParamCount", "3"},
            {"fParam0", "1.5"},
            {"fParam1", "1.2"},
            {"fParam2", "1"}};
}

class PlaySceneResultTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        // The result window template in the built-in bundle, before anything opens it.
        const auto vPackage = engine::Settings::DataFolder() / "package";
        (void)engine::RemoveAll(vPackage);
        (void)engine::CreateDirectories(vPackage);
        ::setenv("SOLVANE_PACKAGE", vPackage.c_str(), 1);
        engine::BundleWriter vWriter;
        auto vTemplate =
            engine::Json::Parse(R"({"name": "result_window", "components": [{"class": "JQ_ResultCtrl"}]})");
        ASSERT_TRUE(vTemplate.Ok());
        vWriter.AddTemplate("Prefabs/UI/Stage/result_window", vTemplate.tree);
        ASSERT_TRUE(vWriter.Write(engine::Resources::BuiltInBundlePath()).Ok());

        PlaySceneTest::SetUp();
        WritePatched(
            "jq_item_chart",
            {{"JQ_BOOST_CHART", {{{"iID", "1"}, {"fRate", "0.5"}}, {{"iID", "2"}, {"fRate", "1.0"}}}}});
        std::vector<ChartRow> vStages = {PlayStageRow(kMission, JQ_StageType::mission,
                                                      {{"lGold", "100"},
                                                       {"lEXP", "40"},
                                                       {"lGoldinfo", "301"},
                                                       {"lEXPinfo", "121"},
                                                       {"fTime0", "100"}})};
        for (const auto& [iID, eType] : kFights) {
            vStages.push_back(
                PlayStageRow(iID, eType, {{"lGold", "100"}, {"lEXP", "40"}, {"fTime0", "100"}}));
        }
        LoadStages(std::move(vStages), {}, {RewardRates()});
        Open(kMission);
        m_vMain = MainChar();
    }

    Ref<JQ_PlayTestChar> m_vMain;
};

TEST_F(PlaySceneResultTest, ASecondPauseRequestOpensNoSecondWindow)
{
    m_vPlay->ResetResultWindow(false, true, true, false);
    auto vFirst = m_vPlay->a_vResultUI();
    ASSERT_TRUE(vFirst);
    EXPECT_TRUE(m_vPlay->a_bPaused());
    m_vPlay->ResetResultWindow(false, true, true, false);
    EXPECT_EQ(m_vPlay->a_vResultUI(), vFirst);
    EXPECT_TRUE(m_vMain->m_vGold.empty()) << "a pause rewards nothing";
    EXPECT_EQ(m_vMain->m_iWeaponsOff, 0) << "a pause leaves the weapons on";
}

TEST_F(PlaySceneResultTest, AClearPaysTheRowsRewardAtTheRateOfItsGrade)
{
    m_vPlay->ResetResultWindow(false, true, false, false);
    ASSERT_TRUE(m_vPlay->a_vResultUI());
    EXPECT_FALSE(m_vPlay->a_bPaused());
    ASSERT_EQ(m_vMain->m_vGold.size(), 1u);
    EXPECT_EQ(m_vMain->m_vGold[0], 150) << "a clear within the first time limit is Perfect";
    ASSERT_EQ(m_vMain->m_vEXP.size(), 1u);
    EXPECT_EQ(m_vMain->m_vEXP[0], 60);
}

// The preparation window promises a boost of its rate times half the stage's listed gold
// or experience (301 shown as 376 with the gold boost at 0.5, 121 as 181 with the EXP
// boost at 1.0), and a sweep pays that: a played clear adds the same, whatever it picked up.
TEST_F(PlaySceneResultTest, AClearsBoostsAddWhatThePreparationWindowShows)
{
    struct Case {
        int iGoldBoosts;
        int iEXPBoosts;
        std::int64_t lBoostGold;
        std::int64_t lBoostEXP;
    };
    m_vCharDB->UpdateSTATs();
    for (const Case& c : {Case{1, 1, 75, 60}, Case{1, 0, 75, 0}, Case{0, 0, 0, 0}}) {
        m_vCharDB->ResetSTAGE(kMission);
        m_vCharDB->AddGold(900);
        m_vAccount->a_iUsedBoostGold(c.iGoldBoosts);
        m_vAccount->a_iUsedBoostEXP(c.iEXPBoosts);
        m_vPlay->ResetResultWindow(false, true, false, false);
        EXPECT_EQ(m_vCharDB->a_lBoostGold(), c.lBoostGold) << c.iGoldBoosts << " gold boosts";
        EXPECT_EQ(m_vCharDB->a_lBoostEXP(), c.lBoostEXP) << c.iEXPBoosts << " EXP boosts";
    }
}

TEST_F(PlaySceneResultTest, AFailureSwitchesTheWeaponsOffAndPaysNothing)
{
    m_vPlay->ResetResultWindow(false, false, false, false);
    EXPECT_EQ(m_vMain->m_iWeaponsOff, 1);
    EXPECT_TRUE(m_vMain->m_vGold.empty());
}

TEST_F(PlaySceneResultTest, TheNetworkFailureFormGrantsNoClearRewards)
{
    m_vPlay->ResetResultWindow(true, true, false, false);
    ASSERT_TRUE(m_vPlay->a_vResultUI()) << "the window keeps its success form";
    EXPECT_TRUE(m_vMain->m_vGold.empty());
    EXPECT_TRUE(m_vMain->m_vEXP.empty());
    EXPECT_FALSE(m_vPlay->a_bMissionTryCounted()) << "nor does it count the run for the missions";
}

TEST_F(PlaySceneResultTest, AWonFightAgainstAPlayerGrantsNothingItCouldNotKeep)
{
    for (const auto& [iID, eType] : kFights) {
        SCOPED_TRACE(iID);
        engine::Object::Destroy(m_vPlay->GetObject());
        Frames(1);
        Open(iID);
        m_vMain = MainChar();
        m_vPlay->ResetResultWindow(false, true, false, false);
        ASSERT_TRUE(m_vPlay->a_vResultUI());
        EXPECT_TRUE(m_vMain->m_vGold.empty());
        EXPECT_TRUE(m_vMain->m_vEXP.empty());
    }
}

TEST_F(PlaySceneResultTest, ARunWithADeathCountsOneTryWhateverFollows)
{
    // The counting manager takes the place of the one the account load made.
    auto vMissions = engine::Object::Create("Missions")->AddComponent<JQ_TryCountMGR>();
    if (auto vOld = JQ_MissionMGR::a_inst(); vOld && vOld != Ref<JQ_MissionMGR>(vMissions)) {
        engine::Object::Destroy(vOld->GetObject());
        Frames(1);
    }
    ASSERT_EQ(JQ_MissionMGR::a_inst(), Ref<JQ_MissionMGR>(vMissions));
    m_vPlay->ResetResultWindow(false, false, false, true);
    EXPECT_EQ(vMissions->m_iTries, 1);
    m_vPlay->ResetResultWindow(false, false, false, false);
    EXPECT_EQ(vMissions->m_iTries, 1) << "the failure after the death window";
    m_vPlay->ResetResultWindow(false, true, false, false);
    EXPECT_EQ(vMissions->m_iTries, 1) << "a clear after a revival";
}

} // namespace
