// Mission creation and renewal: period starts, when each set is due, the draws of the
// periodic sets, attendance days, the login creation, the day-change watch and the
// stage-loop draws.

#include "engine/core/DateTime.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Util.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "tests/unit/missions/MissionFixture.h"

using namespace solvane::testing;

namespace {

// A row with a single progress condition of goal 1. Whether a set takes it as fixed depends on the
// condition type and the mission type, not on anything written here.
MissionRow Fixed(int iID, MT eType, CT eFirst)
{
    return {iID, eType, {{eFirst, 1, true}}};
}

// A row that takes part in the weighted draw, with its weight in fRate. The extra keys come by
// value, so adding the weight leaves the caller's list alone.
MissionRow Drawn(int iID, MT eType, int iRate, ChartRow vExtra = {})
{
    vExtra.push_back({"fRate", std::to_string(iRate)});
    return {iID, eType, {{CT::mon_kill, 10, true}}, vExtra};
}

// A daily row for the pool that fills one place of the daily set. It has a stage type and no
// weight, because the pool row is drawn evenly and not by rate.
MissionRow Pooled(int iID)
{
    return {iID, MT::daily, {{CT::adv_try, 1, true}}, {{"btStageType", "0"}}};
}

class MissionResetTest : public MissionWorldTest {
protected:
    // GUIDs in list order, read apart from the row ids because periodic sets number their places
    // and not their rows.
    std::vector<std::int64_t> GUIDs(MT eType)
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vMission : m_vMissions->GetMissionBase(eType)) {
            vGUIDs.push_back(vMission->a_lGUID());
        }
        return vGUIDs;
    }

    // CreateArchive is a routine, so it has to be driven until it ends; the result tells whether
    // it got there.
    bool CreateArchive() { return RunToEnd(m_vMissions->CreateArchive()); }
};

// ResetTicks gives the start of the current period for a mission type. The cases pin it to
// midnight of a day, of a Tuesday or of the first of the month, and to 0 for types that have no
// period.
TEST_F(MissionResetTest, PeriodStartsFollowTheServerDate)
{
    // No mission rows are needed, but the call must still be made: it also loads the character and
    // the other charts.
    LoadCharts({});
    struct Case {
        engine::DateTime dtNow;
        MT eType;
        std::int64_t lStart;
    };
    // 27 December 2026 is a Sunday. The week starts on Tuesday, so on Sunday and
    // Monday the period starts in the future.
    const std::vector<Case> vCases = {
        {Date(2026, 12, 27, 9), MT::weekly, Date(2026, 12, 29).Ticks()},
        {Date(2026, 12, 28, 23, 59), MT::weekly, Date(2026, 12, 29).Ticks()},
        {Date(2026, 12, 29, 0, 1), MT::weekly, Date(2026, 12, 29).Ticks()},
        {Date(2026, 12, 30, 12), MT::weekly, Date(2026, 12, 29).Ticks()},
        {Date(2027, 1, 2, 12), MT::weekly, Date(2026, 12, 29).Ticks()},
        {Date(2026, 12, 15, 12), MT::monthly, Date(2026, 12, 1).Ticks()},
        {Date(2026, 12, 28, 23, 59), MT::daily, Date(2026, 12, 28).Ticks()},
        {Date(2026, 12, 28, 23, 59), MT::attend, Date(2026, 12, 28).Ticks()},
        {Date(2026, 12, 28, 23, 59), MT::newbie_attend, Date(2026, 12, 28).Ticks()},
        {Date(2026, 12, 28, 23, 59), MT::loop, 0},
        {Date(2026, 12, 28, 23, 59), MT::advloop, 0},
        {Date(2026, 12, 28, 23, 59), MT::challenge, 0},
    };
    // The login sets the clock that ResetTicks reads. Every weekly case gives 29 December, from
    // Sunday the 27th to Saturday 2 January, so the start changes with the Sunday and not on the
    // Tuesday itself.
    for (const auto& vCase : vCases) {
        SetServerNow(vCase.dtNow);
        EXPECT_EQ(m_vMissions->ResetTicks(vCase.eType), vCase.lStart)
            << vCase.dtNow.ToString() << " type " << static_cast<int>(vCase.eType);
    }
}

// Each case draws a mission at one time and checks at another. The period start comes from the
// draw time through ResetTicks, so the odd weekly starts of the test above carry over into when a
// set is due.
TEST_F(MissionResetTest, EachSetIsDueWhenItsPeriodHasRun)
{
    LoadCharts({Drawn(1, MT::daily, 1), Drawn(2, MT::weekly, 1), Drawn(3, MT::monthly, 1)});
    struct Case {
        MT eType;
        int iID;
        engine::DateTime dtDrawn;
        engine::DateTime dtChecked;
        bool bDue;
    };
    // A weekly set is due seven days after its period start. Draws on Sunday the 27th and
    // Wednesday the 30th both start on 29 December, so both are due on 5 January at 00:00. For the
    // monthly rows, month 1 is less than month 12, so comparing months alone would miss the new
    // year.
    const std::vector<Case> vCases = {
        {MT::daily, 1, Date(2026, 12, 28, 23, 59), Date(2026, 12, 28, 23, 59), false},
        {MT::daily, 1, Date(2026, 12, 28, 23, 59), Date(2026, 12, 29), true},
        // Drawn on a Wednesday: due on the next Tuesday at 00:00.
        {MT::weekly, 2, Date(2026, 12, 30, 12), Date(2027, 1, 4, 23, 59), false},
        {MT::weekly, 2, Date(2026, 12, 30, 12), Date(2027, 1, 5), true},
        // Drawn on a Sunday: not due before the Tuesday after the coming one.
        {MT::weekly, 2, Date(2026, 12, 27, 12), Date(2026, 12, 29, 12), false},
        {MT::weekly, 2, Date(2026, 12, 27, 12), Date(2027, 1, 4, 23, 59), false},
        {MT::weekly, 2, Date(2026, 12, 27, 12), Date(2027, 1, 5), true},
        // Drawn on 15 December: the year decides on 1 January.
        {MT::monthly, 3, Date(2026, 12, 15), Date(2026, 12, 31, 23, 59), false},
        {MT::monthly, 3, Date(2026, 12, 15), Date(2027, 1, 1, 0, 1), true},
        {MT::monthly, 3, Date(2026, 11, 30), Date(2026, 12, 1, 0, 1), true},
    };
    for (const auto& vCase : vCases) {
        // Missions of earlier cases must go, or an older one of the same type could decide the
        // answer for this case.
        m_vMissions->a_dicMission().clear();
        SetServerNow(vCase.dtDrawn);
        auto vMission = Hold(vCase.iID);
        // This has to run while the clock still stands at the draw time; after the next line it
        // would give the period of the check.
        vMission->a_lCreateTick(m_vMissions->ResetTicks(vCase.eType));
        SetServerNow(vCase.dtChecked);
        // The manager keeps a time of its own, apart from the account's clock, and the due check
        // goes by it. Both are moved so that they agree.
        m_vMissions->a_vDateTime(vCase.dtChecked);
        EXPECT_EQ(m_vMissions->CheckMissionResetTime(vCase.eType), vCase.bDue)
            << "type " << static_cast<int>(vCase.eType) << " checked " << vCase.dtChecked.ToString();
        // A mission without a period start never makes its type due.
        vMission->a_lCreateTick(0);
        EXPECT_FALSE(m_vMissions->CheckMissionResetTime(vCase.eType));
    }
    EXPECT_FALSE(m_vMissions->CheckMissionResetTime(MT::loop)) << "no list";
}

// A daily set has five places: the fixed rows first, then one pool row, then weighted draws for
// what is left. Three fixed rows and one pool row leave a single place to draw.
TEST_F(MissionResetTest, DailySetTakesFixedRowsOnePoolRowAndDrawsTheRest)
{
    std::vector<MissionRow> vRows = {Fixed(101, MT::daily, CT::dailymission_complete),
                                     Fixed(102, MT::daily, CT::dailymission_complete),
                                     Fixed(103, MT::daily, CT::dailymission_complete)};
    std::vector<int> vRates;
    for (int i = 0; i < 4; ++i) {
        vRows.push_back(Pooled(111 + i));
    }
    // The position in vRates is the row's offset from 121, so a picked index of 4 means row 125
    // with weight 5.
    for (int i = 0; i < 10; ++i) {
        vRows.push_back(Drawn(121 + i, MT::daily, i + 1));
        vRates.push_back(i + 1);
    }
    LoadCharts(vRows);
    SetServerNow(Date(2026, 12, 28, 15));

    // The same draws, made by hand from the same seed: the pool row, then the rest.
    JQ_Util::RandomSeed(7);
    // The order matters as much as the seed: the pool row uses the first random number and the
    // weighted pick comes after it. Swapping the two, here or in the manager, would give other
    // rows.
    const int iPoolID = 111 + JQ_Util::Random(4);
    const auto vPicked = JQ_Util::Pick(vRates, 1);
    ASSERT_EQ(vPicked.size(), 1u);

    // Seeding again with 7 makes the manager run through the same numbers as the hand-made draws
    // above.
    JQ_Util::RandomSeed(7);
    m_vMissions->ResetMission(MT::daily);
    EXPECT_EQ(HeldIDs(MT::daily), (std::vector<int>{101, 102, 103, iPoolID, 121 + vPicked[0]}));
    // The GUIDs number the places from 101 up, whatever rows fill them. The drawn row in the fifth
    // place has GUID 105, although its own id is above 120.
    EXPECT_EQ(GUIDs(MT::daily), (std::vector<std::int64_t>{101, 102, 103, 104, 105}));
    for (const auto& vMission : m_vMissions->GetMissionBase(MT::daily)) {
        EXPECT_TRUE(vMission->a_bUpdate());
        EXPECT_FALSE(vMission->a_bComplete());
        EXPECT_EQ(vMission->a_iProgressValue(), 0);
        // The set is drawn at 15:00 but carries midnight as its start, so it is due at the next
        // midnight and not at 15:00 tomorrow.
        EXPECT_EQ(vMission->a_lCreateTick(), Date(2026, 12, 28).Ticks());
    }
}

// Covers the ends of the filling rule. Without pool rows the daily set still gets its five places,
// one fixed and four drawn, and with six fixed weekly rows nothing is cut off and nothing is
// drawn.
TEST_F(MissionResetTest, EmptyPoolGivesItsPlaceToADrawnRowAndFixedRowsMayFillTheSet)
{
    std::vector<MissionRow> vRows = {Fixed(101, MT::daily, CT::dailymission_complete)};
    for (int i = 0; i < 10; ++i) {
        vRows.push_back(Drawn(121 + i, MT::daily, 1));
    }
    // The rows alternate between the two completion conditions, because a weekly set takes both
    // kinds as fixed.
    for (int i = 0; i < 6; ++i) {
        vRows.push_back(
            Fixed(201 + i, MT::weekly, i % 2 == 0 ? CT::dailymission_complete : CT::weeklymission_complete));
    }
    // This row has a weight and could be drawn, but six fixed rows leave no place for it. It must
    // be missing from the weekly list below.
    vRows.push_back(Drawn(210, MT::weekly, 5));
    vRows.push_back(Fixed(301, MT::monthly, CT::weeklymission_complete));
    // Row 302 has the daily condition and a weight, since in a monthly set it can come in only
    // through the draw.
    vRows.push_back({302, MT::monthly, {{CT::dailymission_complete, 1, true}}, {{"fRate", "5"}}});
    LoadCharts(vRows);
    SetServerNow(Date(2026, 12, 28, 15));
    JQ_Util::RandomSeed(3);

    m_vMissions->ResetMission(MT::daily);
    // Which four rows are drawn is left open; the GUIDs show that there are five places, and the
    // front shows that the fixed row comes first.
    EXPECT_EQ(GUIDs(MT::daily), (std::vector<std::int64_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(HeldIDs(MT::daily).front(), 101);

    m_vMissions->ResetMission(MT::weekly);
    EXPECT_EQ(HeldIDs(MT::weekly), (std::vector<int>{201, 202, 203, 204, 205, 206}));
    EXPECT_EQ(GUIDs(MT::weekly), (std::vector<std::int64_t>{201, 202, 203, 204, 205, 206}));

    // Monthly sets fix only the weekly-reward row; the daily-reward row is drawn.
    m_vMissions->ResetMission(MT::monthly);
    EXPECT_EQ(HeldIDs(MT::monthly), (std::vector<int>{301, 302}));
}

// A row that names a stage is offered only after the selected character has cleared it. There are
// fewer rows than places, so all that are offered get in, and the lists can be compared without a
// seed.
TEST_F(MissionResetTest, StageRowsAreOfferedByTheSelectedCharactersClears)
{
    LoadCharts({Pooled(111), Drawn(121, MT::daily, 1, {{"iStageID", "40101"}}),
                Drawn(122, MT::daily, 1, {{"iStageID", "10101"}}), Drawn(201, MT::weekly, 1),
                Drawn(202, MT::weekly, 1, {{"iStageID", "10102"}}),
                Drawn(203, MT::weekly, 1, {{"iStageID", "10103"}}),
                Drawn(204, MT::weekly, 1, {{"iStageID", "99999"}}),
                Drawn(205, MT::weekly, 1, {{"iStageID", "10101"}})});
    SetServerNow(Date(2026, 12, 28, 15));
    // Stage 10103 was played and failed, 10101 was cleared with the low result NotBad, and 10102
    // is left without a result.
    Character()->GetStageDB(10103)->a_eResult(JQ_StageResult::Failed);
    Character()->GetStageDB(10101)->a_eResult(JQ_StageResult::NotBad);

    m_vMissions->ResetMission(MT::daily);
    EXPECT_EQ(HeldIDs(MT::daily), (std::vector<int>{111, 122})) << "stage 40101 is not cleared yet";
    // Clearing 40101 does not change the set already drawn; the row joins when the set is drawn
    // again.
    Character()->GetStageDB(40101)->a_eResult(JQ_StageResult::Perfect);
    m_vMissions->ResetMission(MT::daily);
    EXPECT_EQ(HeldIDs(MT::daily), (std::vector<int>{111, 121, 122}));

    // Never played and failed stages hold a row back; a stage the chart lacks does not.
    m_vMissions->ResetMission(MT::weekly);
    // Row 202 is missing for the unplayed stage 10102 and row 203 for the failed 10103. Row 204
    // names a stage with no chart row and is offered like the rows that name none.
    EXPECT_EQ(HeldIDs(MT::weekly), (std::vector<int>{201, 204, 205}));
}

// Follows an attendance list from its first day to a new cycle, then does the same start for
// newcomers. The due check is more than a question here: it completes days and can replace the
// whole list.
TEST_F(MissionResetTest, AttendanceDaysCompleteADayAfterTheirStartAndCycle)
{
    LoadCharts({{50001, MT::attend, {{CT::adv_try, 1, true}}},
                {50002, MT::attend, {{CT::adv_try, 1, true}}},
                {50028, MT::attend, {{CT::adv_try, 1, true}}},
                {60001, MT::newbie_attend, {{CT::adv_try, 1, true}}},
                {60002, MT::newbie_attend, {{CT::adv_try, 1, true}}}});
    const auto dtFirst = Date(2026, 12, 28, 10);
    SetServerNow(dtFirst);
    // Day 1 is complete from the start and begins at midnight of today. The later days have a
    // start of 0, which keeps them waiting until one is set.
    m_vMissions->CreateMission(MT::attend);
    auto vDays = m_vMissions->GetMissionBase(MT::attend);
    ASSERT_EQ(vDays.size(), 3u);
    EXPECT_TRUE(vDays[0]->a_bComplete());
    EXPECT_EQ(vDays[0]->a_lCreateTick(), Date(2026, 12, 28).Ticks());
    EXPECT_EQ(vDays[0]->a_lGUID(), 50001) << "attendance keeps the row id";
    for (const auto& vDay : {vDays[1], vDays[2]}) {
        EXPECT_FALSE(vDay->a_bComplete());
        EXPECT_EQ(vDay->a_lCreateTick(), 0);
    }

    // Day 2 carries a start from the server; it completes once a whole day has run.
    vDays[1]->a_lCreateTick(Date(2026, 12, 29).Ticks());
    // Only the manager's time moves here. Day 2 starts on 29 December at 00:00, so at 23:59 the
    // day has not fully run, and a minute later it has.
    m_vMissions->a_vDateTime(Date(2026, 12, 29, 23, 59));
    EXPECT_FALSE(m_vMissions->CheckMissionResetTime(MT::attend));
    m_vMissions->a_vDateTime(Date(2026, 12, 30));
    EXPECT_TRUE(m_vMissions->CheckMissionResetTime(MT::attend));
    EXPECT_TRUE(vDays[1]->a_bComplete());
    EXPECT_TRUE(vDays[1]->a_bUpdate());

    // The last day collected and a day passed: a new cycle from today.
    vDays[2]->a_lCreateTick(Date(2027, 1, 20).Ticks());
    // The cycle ends when its last day is both complete and rewarded; its start on 20 January
    // makes the day over by the 21st.
    vDays[2]->a_bComplete(true);
    vDays[2]->a_bRewarded(true);
    // Both clocks must move. The manager's time shows that a day has passed, while the account's
    // date gives the new first day its start of 21 January.
    SetServerNow(Date(2027, 1, 21, 8));
    m_vMissions->a_vDateTime(Date(2027, 1, 21, 8));
    EXPECT_TRUE(m_vMissions->CheckMissionResetTime(MT::attend));
    auto vCycle = m_vMissions->GetMissionBase(MT::attend);
    ASSERT_EQ(vCycle.size(), 3u);
    // The list copied earlier still holds the old missions, so a different pointer proves that the
    // days were built anew and not just reset.
    EXPECT_NE(vCycle[2], vDays[2]);
    EXPECT_TRUE(vCycle[0]->a_bComplete());
    EXPECT_EQ(vCycle[0]->a_lCreateTick(), Date(2027, 1, 21).Ticks());
    EXPECT_FALSE(vCycle[2]->a_bRewarded());

    // A new account attends as a newcomer; an older one finds those days collected.
    SetServerNow(dtFirst, 3);
    m_vMissions->CreateMission(MT::newbie_attend);
    auto vNewbie = m_vMissions->GetMissionBase(MT::newbie_attend);
    EXPECT_TRUE(vNewbie[0]->a_bComplete());
    EXPECT_FALSE(vNewbie[1]->a_bComplete());
    // Newcomer days follow the same rule: a start on 28 December completes the day at 00:00 on the
    // 29th.
    vNewbie[1]->a_lCreateTick(Date(2026, 12, 28).Ticks());
    m_vMissions->a_vDateTime(Date(2026, 12, 29));
    EXPECT_TRUE(m_vMissions->CheckMissionResetTime(MT::newbie_attend));
    EXPECT_TRUE(vNewbie[1]->a_bComplete());

    // At 30 days the account is no longer new. Its newcomer days are made already complete and
    // rewarded with a start of 0, so there is nothing in them to collect or to wait for.
    SetServerNow(dtFirst, 30);
    m_vMissions->CreateMission(MT::newbie_attend);
    for (const auto& vDay : m_vMissions->GetMissionBase(MT::newbie_attend)) {
        EXPECT_TRUE(vDay->a_bComplete());
        EXPECT_TRUE(vDay->a_bRewarded());
        EXPECT_EQ(vDay->a_lCreateTick(), 0);
    }
}

// CreateArchive fills in the types that have no list yet and sends the result in one update. The
// chart has a row for each type, so a type left out is left out by rule and not for want of rows.
TEST_F(MissionResetTest, LoginCreatesOnlyTheMissingTypesAndSendsThemOnce)
{
    LoadCharts({Pooled(111),
                Drawn(201, MT::weekly, 1),
                Drawn(301, MT::monthly, 1),
                {3001, MT::loop, {{CT::adv_try, 5, true}}},
                {4001, MT::advloop, {{CT::adv_complete, 5, true}}},
                {20001, MT::challenge, {{CT::adv_try, 5, true}}},
                {50001, MT::attend, {{CT::adv_try, 1, true}}},
                {60001, MT::newbie_attend, {{CT::adv_try, 1, true}}}});
    SetServerNow(Date(2026, 12, 28, 15));
    // An empty daily list counts as held.
    m_vMissions->a_dicMission()[MT::daily];
    ASSERT_TRUE(CreateArchive());
    EXPECT_TRUE(HeldIDs(MT::daily).empty());
    EXPECT_EQ(HeldIDs(MT::weekly), (std::vector<int>{201}));
    EXPECT_EQ(HeldIDs(MT::monthly), (std::vector<int>{301}));
    EXPECT_EQ(HeldIDs(MT::loop), (std::vector<int>{3001}));
    EXPECT_EQ(HeldIDs(MT::challenge), (std::vector<int>{20001}));
    EXPECT_EQ(HeldIDs(MT::attend), (std::vector<int>{50001}));
    EXPECT_EQ(HeldIDs(MT::newbie_attend), (std::vector<int>{60001}));
    // Stage-loop missions are tied to a stage and a slot, so the login makes none even though row
    // 4001 exists.
    EXPECT_FALSE(m_vMissions->a_dicMission().contains(MT::advloop));
    // Six types were created but one call was made; a call for each type would show 6.
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1);

    ASSERT_TRUE(CreateArchive());
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1) << "nothing was missing";
}

// Without chart rows there is nothing to build a list from, so both the reset and the creation
// leave the map as it was. The weekly type, which has a row, shows that the reset does replace a
// held list otherwise.
TEST_F(MissionResetTest, TypesWithoutChartRowsAreNeitherReplacedNorMade)
{
    LoadCharts({Drawn(201, MT::weekly, 1)});
    SetServerNow(Date(2026, 12, 28, 15));
    auto vWeekly = Hold(201);
    m_vMissions->a_dicMission()[MT::daily];

    m_vMissions->ResetMission(MT::daily);
    m_vMissions->ResetMission(MT::monthly);
    m_vMissions->CreateMission(MT::loop);
    m_vMissions->CreateMission(MT::attend);
    EXPECT_TRUE(m_vMissions->a_dicMission().contains(MT::daily)) << "the old list stays";
    // The missing key is what matters. An empty list would count as held at the next login and
    // keep the type from being made.
    for (const auto eType : {MT::monthly, MT::loop, MT::attend}) {
        EXPECT_FALSE(m_vMissions->a_dicMission().contains(eType)) << static_cast<int>(eType);
    }
    m_vMissions->ResetMission(MT::weekly);
    ASSERT_EQ(m_vMissions->GetMissionBase(MT::weekly).size(), 1u);
    EXPECT_NE(m_vMissions->GetMissionBase(MT::weekly).front(), vWeekly) << "a type with rows is drawn anew";
}

// The manager watches the server date by itself from frame to frame. The test starts at 10:00 and
// lets time pass in two long frames, one that stays within the day and one that crosses midnight.
TEST_F(MissionResetTest, TheFirstFrameOfANewServerDayRenewsTheDailySet)
{
    LoadCharts({Pooled(111), Drawn(201, MT::weekly, 1)});
    SetServerNow(Date(2026, 12, 28, 10));
    m_vMissions->ResetMission(MT::daily);
    m_vMissions->ResetMission(MT::weekly);
    // The lists are kept as copies, and comparing them compares mission pointers. A set drawn
    // again differs even when it holds the same rows, which matters here because row 111 is the
    // only daily one.
    const auto vDaily = m_vMissions->GetMissionBase(MT::daily);
    const auto vWeekly = m_vMissions->GetMissionBase(MT::weekly);

    Frames(1);
    EXPECT_EQ(m_vMissions->GetMissionBase(MT::daily), vDaily) << "the set of today stays";
    // Thirteen hours after 10:00 is 23:00, an hour short of the change.
    Frames(1, 13.0f * 3600.0f);
    EXPECT_EQ(m_vMissions->GetMissionBase(MT::daily), vDaily) << "still 28 December";
    // Another 3601 seconds lead to one second past midnight on 29 December.
    Frames(1, 3601.0f);
    const auto vRenewed = m_vMissions->GetMissionBase(MT::daily);
    ASSERT_EQ(vRenewed.size(), 1u);
    EXPECT_NE(vRenewed, vDaily);
    EXPECT_EQ(vRenewed[0]->a_lCreateTick(), Date(2026, 12, 29).Ticks());
    // The weekly set drawn on Monday the 28th has its start on 29 December, so reaching that
    // Tuesday does not renew it; 5 January would.
    EXPECT_EQ(m_vMissions->GetMissionBase(MT::weekly), vWeekly)
        << "drawn on a Monday, it waits for the Tuesday after next";
}

// A stage-loop mission is drawn for one stage and slot and later gets a new row while the mission
// object stays the same. No seed is set, so the checks accept either of the two rows that can be
// drawn.
TEST_F(MissionResetTest, StageLoopMissionsAreDrawnPerStageAndSlotAndRedrawnKeepingProgress)
{
    // Rows 4001 and 4002 can be drawn. Row 4003 has weight 0, and row 4004 has a high weight but
    // no conditions, so it would soon turn up if such rows were let in.
    LoadCharts({{4001, MT::advloop, {{CT::adv_complete, 3, true}}, {{"fRate", "2"}}},
                {4002, MT::advloop, {{CT::adv_complete, 10, true}}, {{"fRate", "3"}}},
                {4003, MT::advloop, {{CT::adv_complete, 1, true}}, {{"fRate", "0"}}},
                {4004, MT::advloop, {}, {{"fRate", "50"}}}});
    m_vMissions->AddStageLoopMission(1, 99999);
    EXPECT_FALSE(m_vMissions->a_dicMission().contains(MT::advloop)) << "no such stage";

    m_vMissions->AddStageLoopMission(1, 10101);
    auto vMission = m_vMissions->GetMission(MT::advloop, 1, 10101);
    ASSERT_TRUE(vMission);
    // Stage 10101 and slot 1 give 10101 * 10 + 1 = 101011.
    EXPECT_EQ(vMission->a_lGUID(), 101011);
    EXPECT_TRUE(vMission->a_bUpdate());
    const int iFirstRow = vMission->a_vMissionData()->a_iID();
    EXPECT_TRUE(iFirstRow == 4001 || iFirstRow == 4002)
        << "weight 0 and rows without conditions are never drawn";

    // Ten rounds make it likely that both rows come up. The count of 5 lies between the goals 3
    // and 10, so the complete flag must follow from the new row and not from the value set just
    // before.
    for (int i = 0; i < 10; ++i) {
        vMission->a_vProgressCondition()->a_iProgressValue(5);
        vMission->a_bComplete(true);
        vMission->a_bRewarded(true);
        // The mission is redrawn in place: the same pointer is read afterwards, with its GUID and
        // count kept and its reward mark taken off.
        m_vMissions->ResetStageLoopMission(vMission);
        const int iRow = vMission->a_vMissionData()->a_iID();
        ASSERT_TRUE(iRow == 4001 || iRow == 4002);
        EXPECT_EQ(vMission->a_lGUID(), 101011);
        EXPECT_EQ(vMission->a_iProgressValue(), 5) << "the count carries over";
        EXPECT_FALSE(vMission->a_bRewarded());
        EXPECT_EQ(vMission->a_bComplete(), iRow == 4001) << "goal 3 is reached, goal 10 is not";
    }
    // Each of the ten redraws sends one update, and adding the mission at the start sent none.
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 10);
}

} // namespace
