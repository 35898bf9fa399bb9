// Mission counting: the single and set reports, the link gates, folding into progress,
// the archive mark, the challenge position and the saved table.

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "tests/unit/missions/MissionFixture.h"

using namespace solvane::testing;

namespace {

// Reads the count that reports have gathered but ProgressMission has not yet folded in. With
// progress 900 and goal 1000, a report of 250 shows here as 250; after the fold it reads 0 and the
// progress has moved.
int Pending(const Shared<JQ_MissionBase>& vMission)
{
    return vMission->a_vProgressCondition()->a_iVirtualValue();
}

// Writes the stored progress directly, with no report and no fold, so a test can begin close to a
// goal.
void SetProgress(const Shared<JQ_MissionBase>& vMission, int iValue)
{
    vMission->a_vProgressCondition()->a_iProgressValue(iValue);
}

class MissionProgressTest : public MissionWorldTest {
protected:
    // A gear item of the tab (weapon 0 ... accessory 3) and grade.
    Shared<JQ_ItemBase> Item(int iTab, JQ_ItemGradeType eGrade)
    {
        // The item data is loaded from a node built here, so no item chart is needed. Every item
        // has id 900; the tab and the grade are what tell them apart.
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", "900");
        JQ_JSONCtrl::SetData(vNode, "btType", "0");
        JQ_JSONCtrl::SetData(vNode, "btTabType", std::to_string(iTab));
        auto vData = Shared<JQ_ItemData>::Make();
        vData->Load(vNode);
        auto vItem = JQ_ItemBase::CreateItem<JQ_ItemBase>(vData);
        vItem->a_eGrade(eGrade);
        return vItem;
    }
};

// Sends single reports to six missions that differ in type, condition or number of conditions,
// then folds once. Pending counts are checked before the fold and progress after it, which keeps
// the counting rules apart from the clamping rules.
TEST_F(MissionProgressTest, SingleReportsCountByTheirRule)
{
    LoadCharts({{1, MT::daily, {{CT::earn_gold, 1000, true}}},
                {2, MT::loop, {{CT::earn_gold, 1000, true}}, {{"btLoop", "1"}}},
                {3, MT::daily, {{CT::arena_winstreak, 3, true}}},
                {4, MT::challenge, {{CT::challenge_complete, 2, true}}},
                {5, MT::daily, {{CT::earn_gold, 10, true}, {CT::condition_class, 1}}},
                {6, MT::advloop, {{CT::earn_gold, 10, true}}}});
    auto vDaily = Hold(1);
    auto vLoop = Hold(2);
    auto vStreak = Hold(3);
    auto vChallenge = Hold(4);
    auto vTwoConditions = Hold(5);
    auto vStageLoop = Hold(6);
    // Both gold missions start at 900 of 1000 so that one report of 250 carries them past the
    // goal, to 1150. The streak mission starts at 2 of 3.
    SetProgress(vDaily, 900);
    SetProgress(vLoop, 900);
    SetProgress(vStreak, 2);

    m_vMissions->AddMissionValue(CT::earn_gold, 250);
    EXPECT_EQ(Pending(vDaily), 250);
    EXPECT_EQ(Pending(vLoop), 250);
    EXPECT_EQ(Pending(vTwoConditions), 0) << "two conditions count only through a set";
    EXPECT_EQ(Pending(vStageLoop), 0) << "stage-loop missions count only through a set";

    // The report carries the length of the streak, not an amount to add. With progress 2, a streak
    // of 1 brings nothing new, while a streak of 3 adds a single step.
    m_vMissions->AddMissionValue(CT::arena_winstreak, 1);
    EXPECT_EQ(Pending(vStreak), 0) << "a streak of 1 was counted in this cycle already";
    m_vMissions->AddMissionValue(CT::arena_winstreak, 3);
    EXPECT_EQ(Pending(vStreak), 1);

    // A report of 3 leaves this goal-2 mission untouched. A report of 2 sets the pending count to
    // 2, and repeating it keeps 2 where adding would give 4.
    m_vMissions->AddMissionValue(CT::challenge_complete, 3);
    EXPECT_EQ(Pending(vChallenge), 0);
    m_vMissions->AddMissionValue(CT::challenge_complete, 2);
    m_vMissions->AddMissionValue(CT::challenge_complete, 2);
    EXPECT_EQ(Pending(vChallenge), 2) << "set, not added";

    // One fold settles the pending counts: the daily mission gets 900 + 250 = 1150 cut to 1000,
    // the loop mission keeps 1150, and the streak reaches 2 + 1 = 3. It also raises the account's
    // archive mark, since the test makes no separate call for that.
    m_vMissions->ProgressMission();
    EXPECT_TRUE(vDaily->a_bComplete());
    EXPECT_EQ(vDaily->a_iProgressValue(), 1000) << "clamped to the goal";
    EXPECT_TRUE(vDaily->a_bUpdate());
    EXPECT_EQ(Pending(vDaily), 0);
    EXPECT_TRUE(vLoop->a_bComplete());
    EXPECT_EQ(vLoop->a_iProgressValue(), 1150) << "loop missions count past the goal";
    EXPECT_TRUE(vStreak->a_bComplete());
    EXPECT_FALSE(vTwoConditions->a_bUpdate()) << "nothing pending, nothing changed";
    EXPECT_TRUE(m_vAccount->a_bMissionArchive());
}

// A link names a mission that must be collected before the linked one counts. The single report
// finds challenge 20001 from a daily mission, while the set report is checked with a weekly
// mission linked to another weekly one, so both lookups are covered.
TEST_F(MissionProgressTest, LinkGatesHoldBackMissionsUntilTheirLinkIsCollected)
{
    LoadCharts({{20001, MT::challenge, {{CT::mon_kill, 5, true}}},
                {11, MT::daily, {{CT::mon_kill, 5, true}}, {{"iLinkMission", "20001"}}},
                {12, MT::loop, {{CT::mon_kill, 5, true}}, {{"iLinkMission", "20001"}}},
                {13, MT::loop, {{CT::mon_kill, 5, true}}, {{"iLinkMission", "20001"}, {"btLoop", "1"}}},
                {14, MT::weekly, {{CT::earn_gear, 5, true}}},
                {15, MT::weekly, {{CT::earn_gear, 5, true}}, {{"iLinkMission", "14"}}},
                {16, MT::loop, {{CT::earn_gear, 5, true}}, {{"iLinkMission", "20001"}}}});
    auto vChallenge = Hold(20001);
    auto vDaily = Hold(11);
    auto vUnflaggedLoop = Hold(12);
    auto vFlaggedLoop = Hold(13);
    auto vFirstWeekly = Hold(14);
    auto vSecondWeekly = Hold(15);
    auto vSetLoop = Hold(16);

    // One report reaches four missions with the same condition. Two of them are held back by the
    // uncollected challenge: the daily one and the loop mission that carries btLoop.
    m_vMissions->AddMissionValue(CT::mon_kill, 1);
    EXPECT_EQ(Pending(vChallenge), 1);
    EXPECT_EQ(Pending(vDaily), 0);
    EXPECT_EQ(Pending(vUnflaggedLoop), 1) << "a loop mission not marked loop passes the gate";
    EXPECT_EQ(Pending(vFlaggedLoop), 0);

    // The set form looks in the mission's own type, and loop missions skip it.
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::earn_gear, 1}});
    EXPECT_EQ(Pending(vFirstWeekly), 1);
    EXPECT_EQ(Pending(vSecondWeekly), 0);
    EXPECT_EQ(Pending(vSetLoop), 1);

    // Opening the gates does not make up for reports sent while they were shut. The daily, flagged
    // loop and second weekly missions each missed one report and get one below, so they stand at 1
    // and not 2.
    vChallenge->a_bComplete(true);
    vChallenge->a_bRewarded(true);
    vFirstWeekly->a_bComplete(true);
    vFirstWeekly->a_bRewarded(true);
    m_vMissions->AddMissionValue(CT::mon_kill, 1);
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::earn_gear, 1}});
    EXPECT_EQ(Pending(vDaily), 1);
    EXPECT_EQ(Pending(vFlaggedLoop), 1);
    EXPECT_EQ(Pending(vSecondWeekly), 1);
}

// A set report carries several values at once, and a mission counts only if its other conditions
// agree with them. The item overloads are checked through the same missions: item type, grade and
// stage type have to fit together.
TEST_F(MissionProgressTest, SetReportsMatchEveryConditionOfTheMission)
{
    LoadCharts(
        {{1, MT::daily, {{CT::earn_weapon, 3, true}, {CT::condition_itemgrade, 35}, {CT::stage_type, 1}}},
         {2, MT::daily, {{CT::earn_gear, 9, true}, {CT::condition_itemgrade, 4}}},
         {3, MT::daily, {{CT::char_levelup, 20, true}, {CT::condition_class, 1}}},
         {4, MT::weekly, {{CT::gear_levelup, 5, true}}},
         {5, MT::weekly, {{CT::gear_levelup, 5, true}, {CT::weapon_lv, 5}}},
         {6, MT::weekly, {{CT::earn_armor, 5, true}}}});
    auto vRangedWeapon = Hold(1);
    auto vExactGrade = Hold(2);
    auto vLevel = Hold(3);
    auto vGrowOnly = Hold(4);
    auto vGrowWeapon = Hold(5);
    auto vArmor = Hold(6);

    // Grade goal 35 takes grades 3 to 5, and the stage type must be 1.
    const auto eSubjugate = JQ_StageType::subjugate;
    // The first two weapons have grades within 3 to 5 and come from stage type 1, so both count.
    // Each of the three reports that follow breaks one condition: the grade, the stage type, or
    // having a stage at all.
    m_vMissions->AddMissionValue(Item(0, JQ_ItemGradeType::ancient), eSubjugate);
    m_vMissions->AddMissionValue(Item(0, JQ_ItemGradeType::hero), eSubjugate);
    EXPECT_EQ(Pending(vRangedWeapon), 2);
    m_vMissions->AddMissionValue(Item(0, JQ_ItemGradeType::mythology), eSubjugate);
    m_vMissions->AddMissionValue(Item(0, JQ_ItemGradeType::ancient), JQ_StageType::mission);
    m_vMissions->AddMissionValue(Item(0, JQ_ItemGradeType::ancient));
    EXPECT_EQ(Pending(vRangedWeapon), 2) << "grade 6 is above, stage type 0 differs, a bought item has none";

    // A weapon counts as gear too, and this mission has no stage condition. That is why the
    // ancient weapons from the subjugate stage, the mission stage and no stage add up to 3.
    EXPECT_EQ(Pending(vExactGrade), 3) << "the three weapons of grade 4, dropped or bought";
    // Two armors go in as one list. Neither has grade 4, so the exact-grade mission stays at 3,
    // while the armor mission without a grade condition takes both.
    m_vMissions->AddMissionValue({Item(2, JQ_ItemGradeType::legend), Item(2, JQ_ItemGradeType::hero)},
                                 JQ_StageType::mission);
    EXPECT_EQ(Pending(vExactGrade), 3) << "a goal below 10 takes that grade only";
    EXPECT_EQ(Pending(vArmor), 2) << "each armor adds its own set";

    // Level reports carry the level reached. From progress 10, level 12 adds 12 - 10 = 2. Level 9
    // lies below the progress, and level 15 comes from class 2 where the mission asks for class 1,
    // so neither adds anything.
    SetProgress(vLevel, 10);
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::char_levelup, 12}, {CT::condition_class, 1}});
    EXPECT_EQ(Pending(vLevel), 2) << "a level counts its rise";
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::char_levelup, 9}, {CT::condition_class, 1}});
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::char_levelup, 15}, {CT::condition_class, 2}});
    EXPECT_EQ(Pending(vLevel), 2);

    // The weapon level is a lower bound and not an exact match, unlike a one-digit grade goal.
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::gear_levelup, 1}, {CT::weapon_lv, 7}});
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::gear_levelup, 1}, {CT::weapon_lv, 4}});
    EXPECT_EQ(Pending(vGrowWeapon), 1) << "level 7 is at least 5, level 4 is not";
    EXPECT_EQ(Pending(vGrowOnly), 0) << "a lone growth condition counts only through the single report";
    // The single report brings its full amount of 3 to the mission with the lone condition, which
    // the two set reports above left at 0.
    m_vMissions->AddMissionValue(CT::gear_levelup, 3);
    EXPECT_EQ(Pending(vGrowOnly), 3);
}

// Stage-loop missions belong to one stage and one character slot, both packed into the GUID. The
// test keeps the slot fixed and moves the current stage to show which reports count.
TEST_F(MissionProgressTest, StageLoopMissionCountsOnlyOnItsOwnStageAndSlot)
{
    LoadCharts({{7, MT::advloop, {{CT::adv_complete, 3, true}}}});
    auto vStageLoop = Hold(7);
    // The GUID is the stage id times ten plus the slot: 10101 in slot 0 gives 101010. Slot 0 is
    // the selected character of the fixture.
    vStageLoop->a_lGUID(10101 * 10 + 0);
    auto vResMGR = JQ_ResMGR::a_inst();

    // The same report is sent twice and only the current stage changes in between, so the stage
    // alone explains the difference between 0 and 1.
    vResMGR->a_iCurrentStageID(10102);
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::adv_complete, 1}});
    EXPECT_EQ(Pending(vStageLoop), 0);
    vResMGR->a_iCurrentStageID(10101);
    m_vMissions->AddMissionValue(JQ_MissionMGR::ValueSet{{CT::adv_complete, 1}});
    EXPECT_EQ(Pending(vStageLoop), 1);

    m_vMissions->ProgressMission();
    EXPECT_EQ(vStageLoop->a_iProgressValue(), 1);
}

// The archive mark tells that a completed mission waits to be collected. Completion alone is not
// enough: the link must be collected, the chapter reached and the class selected, and the
// stage-loop and attendance types do not raise it.
TEST_F(MissionProgressTest, ArchiveMarkWaitsForLinksChapterAndClass)
{
    LoadCharts({{1, MT::daily, {{CT::mon_kill, 1, true}}},
                {2, MT::daily, {{CT::mon_kill, 1, true}}, {{"iLinkMission", "1"}}},
                {3, MT::weekly, {{CT::mon_kill, 1, true}, {CT::condition_chapter, 2}}},
                {4, MT::monthly, {{CT::mon_kill, 1, true}, {CT::condition_class, 2}}},
                {5, MT::advloop, {{CT::mon_kill, 1, true}}},
                {6, MT::attend, {{CT::adv_try, 1, true}}}});
    auto vFirst = Hold(1);
    auto vLinked = Hold(2);
    auto vChapter = Hold(3);
    auto vClass = Hold(4);
    // Everything except the first daily mission is completed here, and nothing is rewarded. The
    // first one stays open because it is the link that holds back the second.
    for (const auto& vMission : {vLinked, vChapter, vClass, Hold(5), Hold(6)}) {
        vMission->a_bComplete(true);
    }
    EXPECT_FALSE(m_vMissions->IsCompleteArchive(MT::daily)) << "its link is not collected";
    EXPECT_FALSE(m_vMissions->IsCompleteArchive(MT::weekly)) << "chapter 2 is not reached";
    EXPECT_FALSE(m_vMissions->IsCompleteArchive(MT::monthly)) << "the selected class is 1";
    EXPECT_FALSE(m_vMissions->IsCompleteArchive(MT::advloop));
    EXPECT_FALSE(m_vMissions->IsCompleteArchive(MT::attend));
    // With no type ready to collect, the check has to leave the mark off.
    m_vMissions->CheckCompleteArchive();
    EXPECT_FALSE(m_vAccount->a_bMissionArchive());

    // A good result on stage 10201 makes chapter 2 count as reached, which was the one thing the
    // weekly mission lacked.
    Character()->GetStageDB(10201)->a_eResult(JQ_StageResult::Good);
    EXPECT_TRUE(m_vMissions->IsCompleteArchive(MT::weekly));
    // The first mission is collected at once, so it has nothing left to offer. The daily type
    // turns true because of the second mission, whose link is now open.
    vFirst->a_bComplete(true);
    vFirst->a_bRewarded(true);
    EXPECT_TRUE(m_vMissions->IsCompleteArchive(MT::daily));
    m_vMissions->CheckCompleteArchive();
    EXPECT_TRUE(m_vAccount->a_bMissionArchive());

    // Only the attendance list of the account's kind is asked.
    SetServerNow(Date(2026, 12, 1), 30);
    // An account 30 days old is asked about the attend list, where mission 6 is complete and not
    // yet rewarded.
    EXPECT_TRUE(m_vMissions->CheckAttendReward());
    // At 2 days the account is new, so the newcomer list is asked instead. It holds nothing here,
    // although the completed attend mission is still there.
    SetServerNow(Date(2026, 12, 1), 2);
    EXPECT_FALSE(m_vMissions->CheckAttendReward());
}

TEST_F(MissionProgressTest, LastChallengeIsTheFirstNotCollected)
{
    LoadCharts({{20001, MT::challenge, {{CT::adv_try, 1, true}}},
                {20002, MT::challenge, {{CT::adv_try, 1, true}}},
                {20003, MT::challenge, {{CT::adv_try, 1, true}}},
                {30001, MT::loop, {{CT::adv_try, 1, true}}, {{"iLinkMission", "20002"}}}});
    // With an empty list the answer falls back to the first challenge id.
    EXPECT_EQ(m_vMissions->GetLastChallengeMissionID(), 20001) << "no challenge held";
    // The three are held out of order on purpose, so that the lookup must sort them before it can
    // tell which comes first.
    auto vThird = Hold(20003);
    auto vFirst = Hold(20001);
    auto vSecond = Hold(20002);
    vFirst->a_bRewarded(true);
    vSecond->a_bRewarded(true);
    EXPECT_EQ(m_vMissions->GetLastChallengeMissionID(), 20003);
    EXPECT_EQ(m_vMissions->GetMissionBase(MT::challenge),
              (JQ_MissionMGR::MissionList{vFirst, vSecond, vThird}))
        << "sorted in place";
    // Once the last one is rewarded too, no uncollected mission is left, and the highest id is
    // given in place of a missing one.
    vThird->a_bRewarded(true);
    EXPECT_EQ(m_vMissions->GetLastChallengeMissionID(), 20003) << "all done: the highest";

    // The id is 20208. Taking off 20001 leaves 207, which splits into 207 / 100 = 2 for the
    // chapter and the remainder 7 for the index.
    EXPECT_EQ(JQ_MissionMGR::GetChallengeChapter(20001 + 2 * 100 + 7), 2);
    EXPECT_EQ(JQ_MissionMGR::GetChallengeIndex(20001 + 2 * 100 + 7), 7);
    // The next mission is the one of the given type whose link names the given id. Row 30001 links
    // to 20002, so asking with 20001 finds none.
    auto vSuccessor = Hold(30001);
    EXPECT_EQ(m_vMissions->GetNextMission(MT::loop, 20002), vSuccessor);
    EXPECT_EQ(m_vMissions->GetNextMission(MT::loop, 20001), nullptr);
}

// Saves the dirty missions into a node, feeds the saved rows back and compares what the manager
// then holds. The load replaces the lists, so objects held from before are no longer the
// manager's.
TEST_F(MissionProgressTest, SavedTableHoldsDirtyMissionsAndLoadsBack)
{
    LoadCharts({{101, MT::daily, {{CT::mon_kill, 10, true}}},
                {20001, MT::challenge, {{CT::adv_try, 1, true}}},
                {20002, MT::challenge, {{CT::adv_try, 1, true}}}});
    auto vNode = engine::Json::Object();
    // The number passed in picks the key: 3 writes table3, and 0 further down writes table0.
    m_vMissions->SaveMISSIONs(vNode, 3);
    EXPECT_EQ(JQ_JSONCtrl::GetData(vNode["table3"], "Table Type"), "7");
    EXPECT_TRUE(vNode["table3"]["Values"].IsArray());
    EXPECT_EQ(vNode["table3"]["Values"].Count(), 0u) << "written even with nothing dirty";

    auto vDaily = Hold(101);
    // The GUID differs from the row id 101 so that a mix-up of the two would show in the saved row
    // and in the lookup by GUID.
    vDaily->a_lGUID(103);
    SetProgress(vDaily, 4);
    vDaily->a_bUpdate(true);
    auto vFirst = Hold(20001);
    vFirst->a_bComplete(true);
    vFirst->a_bRewarded(true);
    vFirst->a_bUpdate(true);
    // All three missions need the update flag to appear in the table; this one has no progress and
    // is saved all the same.
    Hold(20002)->a_bUpdate(true);
    m_vMissions->SaveMISSIONs(vNode, 0);
    const auto& vValues = vNode["table0"]["Values"];
    ASSERT_EQ(vValues.Count(), 3u);
    EXPECT_EQ(JQ_JSONCtrl::GetData(vValues[0], "Mission ID"), "101");
    EXPECT_EQ(JQ_JSONCtrl::GetData(vValues[0], "GUID"), "103");

    // A row the chart lacks is passed over; everything else comes back clean.
    auto vRows = vValues;
    auto vUnknown = engine::Json::Object();
    JQ_JSONCtrl::SetData(vUnknown, "Mission ID", "555");
    vRows.Add(std::move(vUnknown));
    ASSERT_TRUE(m_vMissions->LoadMISSIONs(vRows));
    EXPECT_EQ(HeldIDs(MT::daily), (std::vector<int>{101}));
    EXPECT_EQ(HeldIDs(MT::challenge), (std::vector<int>{20001, 20002}));
    auto vLoaded = m_vMissions->GetMission(103);
    ASSERT_TRUE(vLoaded);
    // The load builds new missions, so the old pointer must not match, while the progress of 4 has
    // to survive the trip.
    EXPECT_NE(vLoaded, vDaily);
    EXPECT_EQ(vLoaded->a_iProgressValue(), 4);
    EXPECT_FALSE(vLoaded->a_bUpdate());
    // Challenge 20001 came back rewarded and 20002 did not, so the load also settles the challenge
    // position on 20002.
    EXPECT_EQ(m_vMissions->a_iLastChallegeMissionID(), 20002);

    EXPECT_FALSE(m_vMissions->LoadMISSIONs(engine::Json()));
    EXPECT_EQ(HeldIDs(MT::daily), (std::vector<int>{101})) << "a missing node changes nothing";
}

} // namespace
