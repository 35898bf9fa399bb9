// Local rules of the play scene's frame: the war-time report, the plunder idle check
// and the input that counts as activity.

#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace {

using solvane::testing::PlayStageRow;

constexpr int kSubjugate = 30100;
constexpr int kPlunder = 80100;
constexpr int kMission = 10200;

class PlaySceneFrameTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        engine::Input::Install();
        LoadStages({PlayStageRow(kSubjugate, JQ_StageType::subjugate),
                    PlayStageRow(kPlunder, JQ_StageType::plunder),
                    PlayStageRow(kMission, JQ_StageType::mission)});
    }

    void TearDown() override
    {
        // The table is static, so a kick-out time set by one test would reach the next if it
        // stayed.
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.clear();
        PlaySceneTest::TearDown();
    }
};

TEST_F(PlaySceneFrameTest, WarTimeIsReportedInWholeMinutesFromFiveOn)
{
    auto vPlay = Open(kSubjugate);
    // 299 seconds is one short of five minutes, so nothing is reported and the time is kept. 330
    // is five and a half: it is reported and the timer goes back to 0, losing the odd 30 seconds.
    vPlay->SetMissionTimer(299.0f);
    EXPECT_FALSE(vPlay->AddMissionWartime());
    EXPECT_FLOAT_EQ(vPlay->MissionTimer(), 299.0f);
    vPlay->SetMissionTimer(330.0f);
    EXPECT_TRUE(vPlay->AddMissionWartime());
    EXPECT_FLOAT_EQ(vPlay->MissionTimer(), 0.0f) << "the part beyond the minutes is dropped";
}

TEST_F(PlaySceneFrameTest, OnlySubjugationAndBattlefieldCountMissionTime)
{
    for (const int iStageID : {kSubjugate, kMission}) {
        auto vPlay = Open(iStageID);
        // The frame comes first to make the frame time 0.5. The probe holds OnFrame back, so only
        // the direct UpdateMissionTimer call adds to the timer, and just once.
        Frames(1, 0.5f);
        vPlay->UpdateMissionTimer();
        EXPECT_FLOAT_EQ(vPlay->MissionTimer(), iStageID == kSubjugate ? 0.5f : 0.0f) << iStageID;
        engine::Object::Destroy(vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(PlaySceneFrameTest, KeysAndTouchesCountAsActivity)
{
    auto vPlay = Open(kPlunder);
    EXPECT_FALSE(vPlay->UserInputCheck());
    // Pushed input shows up with the next frame, so a frame has to run between the push and the
    // check.
    engine::Input::PushKey("a", true);
    Frames(1);
    EXPECT_TRUE(vPlay->UserInputCheck()) << "a key went down this frame";
    Frames(1);
    EXPECT_FALSE(vPlay->UserInputCheck()) << "a held key is no new input";
    engine::Input::PushKey("a", false);
    engine::Input::PushPointer(engine::InputEvent::Kind::PointerDown, 1, glm::vec2(10.0f, 10.0f));
    Frames(1);
    EXPECT_TRUE(vPlay->UserInputCheck()) << "a touch on the screen";
}

TEST_F(PlaySceneFrameTest, PlunderIdleTimeRunsDownAndInputRefillsIt)
{
    auto vPlay = Open(kPlunder);
    auto vMain = MainChar();
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.clear();
    vPlay->UpdateAbusingCheck();
    EXPECT_FLOAT_EQ(vMain->a_fNOTATTACKTIME(), 180.0f) << "without a kick-out time there is no check";

    // The kick-out time both switches the check on and is the value that input refills to: with 60
    // set, a touch brings the time to 60, not to 29.5 less another frame.
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[JQ_GuildTerritoryBasicType::PlunderCampingKickoutTime] =
        60.0f;
    vMain->a_fNOTATTACKTIME(30.0f);
    // One frame of 0.5 seconds takes 30 down to 29.5.
    Frames(1, 0.5f);
    vPlay->UpdateAbusingCheck();
    EXPECT_FLOAT_EQ(vMain->a_fNOTATTACKTIME(), 29.5f);

    engine::Input::PushPointer(engine::InputEvent::Kind::PointerDown, 1, glm::vec2(10.0f, 10.0f));
    Frames(1, 0.5f);
    vPlay->UpdateAbusingCheck();
    EXPECT_FLOAT_EQ(vMain->a_fNOTATTACKTIME(), 60.0f);
}

} // namespace
