/*
 * Tests how a play scene handles the end of a fight and what surrounds it: revivals and their
 * limits, the stage end, stopped time, plunder points and damage rates, raid damage and an arena
 * opponent leaving. Each test opens a stage row as a scene probe, puts units into it and calls
 * scene methods directly, running frames where routines or timers must advance. Two unit classes
 * record what the scene asks of them: one keeps revival places, the other holds its death routine
 * open until told to finish. The scene must be opened before characters are made, since the
 * fixture registers them in it.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// A character that notes where a networked revival asks to stand up.
class JQ_RevivalTestChar : public JQ_PlayTestChar {
    ENGINE_CLASS(JQ_RevivalTestChar, JQ_PlayTestChar)
public:
    // Does not call the base, so m_vRevivals, which Revival fills, still shows whether a revival
    // was also applied locally.
    void OnRevival(bool isPay, glm::vec3 vPOS, glm::vec3 vROT, Ref<JQ_CharacterCtrl> vCharCtrl) override
    {
        m_vPlaces.push_back(vPOS);
    }
    std::vector<glm::vec3> m_vPlaces;
};

ENGINE_DESCRIBE(JQ_RevivalTestChar)

// A spawned enemy whose death lasts until the test lets it end.
class JQ_SlowDeathUnit : public JQ_PlayTestUnit {
    ENGINE_CLASS(JQ_SlowDeathUnit, JQ_PlayTestUnit)
public:
    void Spawned()
    {
        m_vSpawnData = Shared<JQ_SpawnData>::Make();
        m_vSpawnData->a_vSpawnGroup(m_vGroup);
    }
    JQ_RelationType GetRelationType(Ref<JQ_UnitBase> vUnit) override { return JQ_RelationType::enemy; }
    JQ_RelationType a_eRelationType() const override { return JQ_RelationType::enemy; }
    // Counts the death before the first wait, so m_iDeaths is already 1 when the routine has just
    // been started, then yields a frame at a time until m_bLetGo is set. Only then is the unit
    // unregistered from the current scene, by the id the test stored from RegUNIT.
    engine::Routine OnDIE() override
    {
        ++m_iDeaths;
        while (!m_bLetGo) {
            co_await engine::NextFrame{};
        }
        if (auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>()) {
            vUI->UnRegUNIT(m_iRegID);
        }
    }
    // The spawn row only points back at its group.
    Shared<JQ_SpawnGroupData> m_vGroup = Shared<JQ_SpawnGroupData>::Make();
    int m_iRegID = 0;
    int m_iDeaths = 0;
    bool m_bLetGo = false;
};

ENGINE_DESCRIBE(JQ_SlowDeathUnit)

namespace {

using namespace solvane::testing;

// Stage 1 allows two revivals, stage 2 any number; 3 is a plunder, 4 a raid, 5 an arena.
class PlaySceneEndTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        // The templates go into the fresh folder before the base SetUp runs. panel_sequence names
        // death_sequence as its cutscene object, so both are written together.
        UseFreshPackageFolder();
        WriteBuiltInTemplates(
            {{"Prefabs/UI/Stage/result_window",
              R"({"name": "result_window", "components": [{"class": "JQ_ResultCtrl"}]})"},
             {"Prefabs/Test/death_sequence",
              R"({"name": "death_sequence", "components": [{"class": "Cutscene", "fields": {"m_length": 1.0}}]})"},
             {"Prefabs/Test/panel_sequence",
              R"({"name": "panel_sequence", "components": [{"class": "JQ_CutsceneCtrl", "fields": {
                "m_bPauseOnSingle": true, "m_vCutsceneOBJ": "@Prefabs/Test/death_sequence", "m_vPopupOBJ": null,
                "m_vParentOBJ": null, "m_vOnExecute": [], "m_vOnFinish": [], "m_vOnAwake": []}}]})"}});
        PlaySceneTest::SetUp();
        // PlayStageRow starts each of these stages at x 4, z -6, while the bot row of stage 6
        // starts at x 20, z 30, so a revival's place tells which row was used.
        LoadStages({PlayStageRow(1, JQ_StageType::mission, {{"btRevival", "2"}}),
                    PlayStageRow(2, JQ_StageType::mission, {{"btRevival", "255"}}),
                    PlayStageRow(3, JQ_StageType::plunder), PlayStageRow(4, JQ_StageType::raid),
                    PlayStageRow(5, JQ_StageType::arena, {{"btUseNET", "1"}}),
                    PlayStageRow(6, JQ_StageType::battlefield, {{"btUseNET", "1"}})},
                   {{{"iID", "1"}, {"iStageID", "6"}, {"fStartX", "20"}, {"fStartZ", "30"}}});
    }
};

TEST_F(PlaySceneEndTest, AnOfflineRevivalCountsAgainstTheStagesLimitDownToZero)
{
    struct Case {
        int iStageID;
        std::vector<int> vLimits;
    };
    for (const auto& vCase : {Case{1, {1, 0, 0}}, Case{2, {255, 255, 255}}}) {
        SCOPED_TRACE(vCase.iStageID);
        auto vPlay = Open(vCase.iStageID);
        auto vMain = MainChar();
        std::vector<int> vLimits;
        // Stage 1 begins with 2: three revivals leave 1, 0 and 0, so the count stops at zero and
        // the third one still goes through. Stage 2 holds 255, which is not counted down.
        for (int i = 0; i < 3; ++i) {
            vPlay->Revival(false);
            vLimits.push_back(vPlay->a_iRevivalLimitCount());
        }
        EXPECT_EQ(vLimits, vCase.vLimits);
        EXPECT_EQ(vMain->m_vRevivals, (std::vector<int>{1, 1, 1})) << "each applies the next revival at once";
        engine::Object::Destroy(vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(PlaySceneEndTest, ANetworkedRevivalStandsAtTheTeamsBotRowOrElseAtTheStageStart)
{
    auto vPlay = Open(6);
    ASSERT_TRUE(vPlay->a_bUseNET());
    // MainChar() would make a JQ_PlayTestChar, which does not note places, so the recording
    // character is made by hand. Its team stays at the default, which matches the bot row.
    auto vMain = engine::Object::Create("Main")->AddComponent<JQ_RevivalTestChar>();
    vPlay->SetMainChar(vMain);
    vPlay->Revival(false);
    // A team byte without its own bot row stands up at the stage row's start.
    vMain->a_vTeam(1);
    vPlay->Revival(false);
    // 200 has no bot row and is too large for a signed byte; it must fall back to the stage start
    // just as team 1 does.
    vMain->a_vTeam(200);
    vPlay->Revival(false);
    ASSERT_EQ(vMain->m_vPlaces.size(), 3u);
    EXPECT_EQ(vMain->m_vPlaces[0], glm::vec3(20.0f, 0.0f, 30.0f));
    EXPECT_EQ(vMain->m_vPlaces[1], glm::vec3(4.0f, 0.0f, -6.0f));
    EXPECT_EQ(vMain->m_vPlaces[2], glm::vec3(4.0f, 0.0f, -6.0f));
    EXPECT_TRUE(vMain->m_vRevivals.empty()) << "the room applies a networked revival";
}

TEST_F(PlaySceneEndTest, ARevivalEndsTheDeathSequenceThatWaitedBehindTheHiddenPanel)
{
    auto vPlay = Open(2);
    MainChar();
    auto vSequence = SpawnTemplate("Prefabs/Test/panel_sequence");
    ASSERT_TRUE(vSequence);
    auto vCtrl = vSequence->GetComponent<JQ_CutsceneCtrl>();
    vPlay->SetDeathCutscene(vCtrl);
    vCtrl->Execute();
    ASSERT_TRUE(vCtrl->a_vCutscene());
    // The death view hides the panel, and the sequence under it stands still.
    vSequence->SetActive(false);
    Frames(5);
    ASSERT_TRUE(vCtrl->a_vCutscene());
    // No frame runs between the revival and the check, so the revival itself has to drop the
    // cutscene.
    vPlay->Revival(false);
    EXPECT_FALSE(vCtrl->a_vCutscene()) << "nothing is left to play once the panel shows again";
    vSequence->SetActive(true);
    Frames(5);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
}

TEST_F(PlaySceneEndTest, TheStageEndWaitsForTheLastDyingEnemyBeforeTheResultWindow)
{
    auto vPlay = Open(1);
    MainChar();
    auto vEnemy = engine::Object::Create("Enemy")->AddComponent<JQ_SlowDeathUnit>();
    vEnemy->Spawned();
    vEnemy->m_iRegID = vPlay->RegUNIT(vEnemy, 0);
    // StartRoutine runs the routine up to its first wait, so the death and the action lock can be
    // checked without a frame.
    vPlay->StartRoutine(vPlay->ExitMission(nullptr, nullptr));
    EXPECT_EQ(vEnemy->m_iDeaths, 1) << "every enemy starts dying at once";
    EXPECT_TRUE(JQ_UIBase::a_bLockAction());

    Frames(10);
    EXPECT_FALSE(vPlay->a_vResultUI()) << "the enemy is still dying";
    vEnemy->m_bLetGo = true;
    FramesUntil([&] { return static_cast<bool>(vPlay->a_vResultUI()); }, 5.0);
    EXPECT_TRUE(vPlay->a_vResultUI());
    EXPECT_TRUE(JQ_UIBase::a_bLockAction()) << "the action lock stays after the end";
}

TEST_F(PlaySceneEndTest, TheReadyPhaseOfARealTimeRaidStopsTimeWithoutPausingTheScene)
{
    auto vPlay = Open(1);
    // The second argument picks the kind of stop: with true the time scale drops to 0 while
    // a_bPaused stays false, with false the scene counts as paused too.
    vPlay->SetGamePause(true, true);
    EXPECT_FALSE(vPlay->a_bPaused());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    vPlay->SetGamePause(true, false);
    EXPECT_TRUE(vPlay->a_bPaused());
    vPlay->SetGamePause(false, false);
    EXPECT_FALSE(vPlay->a_bPaused());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(PlaySceneEndTest, ADefenderEarnsBattlePointsForIntrudersHitAndKilledAfterAHit)
{
    auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    dicBasic[JQ_GuildTerritoryBasicType::IntruderHitBattlePoint] = 10.9f;
    dicBasic[JQ_GuildTerritoryBasicType::IntruderKillBattlePoint] = 25.0f;
    auto vPlay = Open(3);
    MainChar();
    for (std::int64_t lID : {101, 102, 103}) {
        vPlay->EntryIntruder(lID);
    }
    // The flags say whether the intruder was hit and whether it was killed. 101 earns 10 + 25 and
    // 102 earns 10, as its early kill is not remembered; 103 is never hit and earns nothing. Each
    // 10.9 is cut before adding: cutting the sum of 46.8 would give 46, not 45.
    vPlay->UpdateIntruder(101, true, true);  // the first hit kills: both count
    vPlay->UpdateIntruder(102, false, true); // a kill before any hit does not count
    vPlay->UpdateIntruder(102, true, false);
    vPlay->UpdateIntruder(999, true, true); // not an intruder
    vPlay->EntryIntruder(101);              // entering again keeps the record

    EXPECT_EQ(vPlay->GetBattlePoint(false), 10 + 25 + 10) << "values are cut to whole points";
    EXPECT_EQ(vPlay->GetBattlePoint(false), 45);
    vPlay->RemoveIntruder(999);
    // True returns the total and clears it, while false only reads, as the two equal reads above
    // show. Removing the unknown id 999 changes nothing.
    EXPECT_EQ(vPlay->GetBattlePoint(true), 45);
    EXPECT_EQ(vPlay->GetBattlePoint(false), 0);
}

TEST_F(PlaySceneEndTest, ThePlunderDamageRateStepsCountWholeSecondsOnTheTerritoryWaits)
{
    auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    dicBasic[JQ_GuildTerritoryBasicType::DamageRateWaiting300] = 3.0f;
    dicBasic[JQ_GuildTerritoryBasicType::DamageRateWaiting600] = 5.0f;
    dicBasic[JQ_GuildTerritoryBasicType::DamageRate150] = 1.5f;
    dicBasic[JQ_GuildTerritoryBasicType::DamageRate200] = 2.0f;
    auto vPlay = Open(3);
    MainChar();
    vPlay->PlunderBuffTimer(0);
    EXPECT_EQ(vPlay->a_fDR(), 1.0f);

    // Quarter-second frames: the first step comes once under a whole second of its wait
    // is left; the second wait is the whole seconds between the two, less nothing left over.
    int iFrames = 0;
    // The cap of 40 frames ends the loop if the rate never changes, so the test fails at the next
    // check instead of hanging.
    while (vPlay->a_fDR() == 1.0f && iFrames < 40) {
        Frames(1, 0.25f);
        ++iFrames;
    }
    EXPECT_EQ(vPlay->a_fDR(), 1.5f);
    int iGap = 0;
    // The waits are 5 - 3 = 2 seconds apart. Four quarter-second frames leave exactly 1.0, which
    // is not under 1; the fifth leaves 0.75 and brings the next rate.
    while (vPlay->a_fDR() == 1.5f && iGap < 40) {
        Frames(1, 0.25f);
        ++iGap;
    }
    EXPECT_EQ(vPlay->a_fDR(), 2.0f);
    EXPECT_EQ(iGap, 5) << "2 whole seconds counted down to under 1";
}

TEST_F(PlaySceneEndTest, RaidDamageAddsUpPerAttacker)
{
    auto vPlay = Open(4);
    auto vAttacker = Char(8);
    vPlay->CalcLevelOfContribution(100, vAttacker);
    vPlay->CalcLevelOfContribution(250, vAttacker);
    EXPECT_EQ(vAttacker->a_lDAMAGE(), 350);
}

TEST_F(PlaySceneEndTest, AnArenaOpponentLeavingIsNewsOnlyWhileTheFightLasts)
{
    ASSERT_TRUE(engine::Localization::Merge("KEY,한국어,English\n"
                                            "text_key_chat_notice_player_leave,{0} left,{0} left\n"));
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    ASSERT_TRUE(vChatMGR);
    auto vLeave = [](std::int64_t lUserID) {
        auto vMSG = Shared<CS_LEAVE_ACK>::Make();
        vMSG->lUserID = lUserID;
        return vMSG;
    };
    auto vPlay = Open(5);
    MainChar();
    Char(9)->a_strNickName("Bo");
    vPlay->OnCS_LEAVE_ACK(nullptr, vLeave(9));
    EXPECT_TRUE(vPlay->a_vResultUI()) << "an opponent who flees ends the fight";
    ASSERT_EQ(vChatMGR->a_vChatLog().size(), 1u);
    EXPECT_EQ(vChatMGR->a_vChatLog()[0]->a_strMSG(), "Bo left");

    // After the result the opponent leaves the room for the next fight: no news.
    Char(10)->a_strNickName("Cy");
    vPlay->OnCS_LEAVE_ACK(nullptr, vLeave(10));
    EXPECT_EQ(vChatMGR->a_vChatLog().size(), 1u);
    EXPECT_FALSE(vPlay->FindCHAR(10)) << "the one who left is gone all the same";
}

TEST_F(PlaySceneEndTest, TheArenaOpponentIsAnotherCharacterOrTheFirstBot)
{
    auto vPlay = Open(5);
    auto vMain = MainChar();
    EXPECT_FALSE(vPlay->GetArenaReadyChar(kMe)) << "alone in the room";
    auto vOther = Char(9);
    EXPECT_TRUE(vPlay->GetArenaReadyChar(kMe) == vOther);

    auto vBot = Char(10);
    // The empty first entry must be skipped, and vBot wins although character 9 is still
    // registered, so bots take precedence over other characters.
    vPlay->SetBots({nullptr, vBot});
    EXPECT_TRUE(vPlay->GetArenaReadyChar(kMe) == vBot) << "with bots the stage is local";
}

} // namespace
