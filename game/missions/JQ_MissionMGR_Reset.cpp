// Creating missions, drawing the periodic sets and the stage-loop missions, and the
// day-change watch that renews them.

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Util.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

using CT = JQ_MissionConditionType;
using MT = JQ_MissionType;

constexpr int iLastFreeDailyStageID = 40099;

const std::vector<Shared<JQ_MissionData>>& ChartRows(MT eType)
{
    // A static empty list, so that the returned reference stays valid when the chart lacks the
    // type.
    static const std::vector<Shared<JQ_MissionData>> vNone;
    const auto& dicData = JQ_MissionData::a_dicMissionData();
    auto vFound = dicData.find(eType);
    return vFound == dicData.end() ? vNone : vFound->second;
}

bool IsClear(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

// The condition kinds that put a row into every set of the type.
bool IsFixedRow(MT eType, CT eFirst)
{
    switch (eType) {
    case MT::daily:
        return eFirst == CT::dailymission_complete;
    case MT::weekly:
        return eFirst == CT::dailymission_complete || eFirst == CT::weeklymission_complete;
    case MT::monthly:
        return eFirst == CT::weeklymission_complete;
    default:
        return false;
    }
}

// Whether a daily row may be drawn: stages past the free ones only once cleared.
bool IsDailyCandidate(const JQ_MissionData& vData, const Shared<JQ_CharacterDB>& vCharacter)
{
    // The bound is inclusive: a row for stage 40099 is free, one for 40100 needs a clear.
    if (vData.a_iStageID() <= iLastFreeDailyStageID) {
        return true;
    }
    // Past the free stages, a missing character or stage record holds the row back.
    // IsPeriodCandidate treats a missing stage record the other way round.
    auto vStage = vCharacter ? vCharacter->GetStageDB(vData.a_iStageID()) : nullptr;
    return vStage && IsClear(vStage->a_eResult());
}

// Whether a weekly or monthly row may be drawn. A stage the chart lacks has no record
// and so never holds its row back; without a selected character only rows without a
// stage are drawn.
bool IsPeriodCandidate(const JQ_MissionData& vData, const Shared<JQ_CharacterDB>& vCharacter)
{
    if (vData.a_iStageID() == 0) {
        return true;
    }
    if (!vCharacter) {
        return false;
    }
    auto vStage = vCharacter->GetStageDB(vData.a_iStageID());
    return !vStage || IsClear(vStage->a_eResult());
}

std::int64_t GuidBase(MT eType)
{
    switch (eType) {
    case MT::daily:
        return JQ_MissionMGR::m_iSTART_DAILY_GUID;
    case MT::weekly:
        return JQ_MissionMGR::m_iSTART_WEEKLY_GUID;
    case MT::monthly:
        return JQ_MissionMGR::m_iSTART_MONTHLY_GUID;
    default:
        // A negative base tells AddMission to assign no GUID; stage-loop missions get theirs from
        // AddStageLoopMission.
        return -1;
    }
}

// The mission itself must not be null. A mission without a row gives 0, which matches no
// attendance day.
int RowIDOf(const Shared<JQ_MissionBase>& vMission)
{
    return vMission->a_vMissionData() ? vMission->a_vMissionData()->a_iID() : 0;
}

bool SameDate(engine::DateTime a, engine::DateTime b)
{
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

} // namespace

void JQ_MissionMGR::OnFrame()
{
    JQ_Manager::OnFrame();
    auto vAccount = Account();
    if (!vAccount) {
        return;
    }
    // The old time is kept before it is overwritten, and the new one is stored before the check
    // because CheckMissionResetTime measures elapsed days from m_vDateTime. That field starts at
    // the minimum date, so the first frame with an account normally counts as a day change.
    const auto dtPrev = m_vDateTime;
    m_vDateTime = vAccount->GetServerDateNow();
    if (!SameDate(dtPrev, m_vDateTime)) {
        CheckMissionResetTime();
    }
}

void JQ_MissionMGR::CheckMissionResetTime()
{
    for (const auto eType : {MT::daily, MT::weekly, MT::monthly}) {
        if (CheckMissionResetTime(eType)) {
            ResetMission(eType);
        }
    }
    // The results are not needed: for the attendance types the check itself makes the change, and
    // there is no set to redraw.
    CheckMissionResetTime(MT::attend);
    CheckMissionResetTime(MT::newbie_attend);
}

bool JQ_MissionMGR::CheckMissionResetTime(JQ_MissionType eType)
{
    auto vFound = m_dicMission.find(eType);
    if (vFound == m_dicMission.end()) {
        // A type that is not held is not due; CreateArchive is what makes missing types.
        return false;
    }
    // A copy: a new attendance cycle replaces the list being walked.
    const MissionList vList = vFound->second;
    for (const auto& vMission : vList) {
        // A start of 0 means that no period is running, as for attendance days not yet reached.
        if (!vMission || vMission->a_lCreateTick() <= 0) {
            continue;
        }
        const auto dtStart = engine::DateTime::FromTicks(vMission->a_lCreateTick());
        // The difference keeps its fraction. A daily set starts at midnight, so at 23:59 it is
        // just under 1 and the set becomes due at the next midnight.
        const double dDays = (m_vDateTime - dtStart).TotalDays();
        switch (eType) {
        case MT::daily:
            if (dDays >= m_fResetDay) {
                return true;
            }
            break;
        case MT::weekly:
            // A set drawn on a Sunday starts on the coming Tuesday, so the difference is negative
            // at first and the set is due nine days after that Sunday.
            if (dDays >= m_fResetWeek) {
                return true;
            }
            break;
        case MT::monthly: {
            auto vAccount = Account();
            const auto dtNow = vAccount ? vAccount->GetServerDateNow() : m_vDateTime;
            // Months follow the calendar, not a count of days: a set started on 1 March is due on
            // 1 April. The year test catches December to January, where the month number falls.
            if (dtStart.Month() < dtNow.Month() || dtStart.Year() < dtNow.Year()) {
                return true;
            }
            break;
        }
        case MT::attend:
            if (dDays < m_fResetDay) {
                // This leaves only the switch; the walk goes on to the next day's mission.
                break;
            }
            if (RowIDOf(vMission) == m_iATTEND_END_ID && vMission->a_bRewarded()) {
                // The last day is collected: a new cycle of days begins.
                m_dicMission.erase(MT::attend);
                CreateMission(MT::attend);
                // Returning at once matters, as the copied list still holds the missions of the
                // finished cycle.
                return true;
            }
            // Days already complete are passed over, and the return below lets one call open at
            // most one day.
            if (!vMission->a_bComplete()) {
                vMission->a_bComplete(true);
                vMission->a_bUpdate(true);
                return true;
            }
            break;
        case MT::newbie_attend:
            // Works as for the other attendance type, but no new cycle follows the last day.
            if (dDays >= m_fResetDay && !vMission->a_bComplete()) {
                vMission->a_bComplete(true);
                vMission->a_bUpdate(true);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

void JQ_MissionMGR::ResetMission(JQ_MissionType eType)
{
    const auto vRows = ChartRows(eType);
    // Checked before the erase, so a chart without rows for the type leaves the old set in place.
    if (vRows.empty()) {
        return;
    }
    m_dicMission.erase(eType);
    const std::int64_t lTicks = ResetTicks(eType);
    auto vCharacter = SelectedCharacter();
    auto AddWithStart = [&](const Shared<JQ_MissionData>& vData) {
        if (auto vMission = AddMission(eType, vData)) {
            // AddMission sets no start of its own, and without one CheckMissionResetTime would
            // never find the set due.
            vMission->a_lCreateTick(lTicks);
        }
    };

    // Counts the places left for the weighted draw. A daily set with one fixed row and a filled
    // pool draws 5 - 1 - 1 = 3 rows.
    int iSlots = m_iMAX_MISSION;
    std::vector<Shared<JQ_MissionData>> vPool;
    std::vector<Shared<JQ_MissionData>> vCandidates;
    std::vector<int> vRates;
    for (const auto& vData : vRows) {
        // The first condition decides below whether a row is fixed, so rows without one cannot be
        // sorted and are dropped.
        if (!vData || vData->a_vCondition().empty() || !vData->a_vCondition().front()) {
            continue;
        }
        if (IsFixedRow(eType, vData->a_vCondition().front()->a_eConditionType())) {
            AddWithStart(vData);
            --iSlots;
            continue;
        }
        bool bCandidate = false;
        if (eType == MT::daily) {
            // Daily rows of stage type 0 stay out of the weighted draw; one of them is taken
            // further down without regard to its rate.
            if (vData->a_btStageType() == 0) {
                vPool.push_back(vData);
                continue;
            }
            bCandidate = IsDailyCandidate(*vData, vCharacter);
        } else {
            bCandidate = IsPeriodCandidate(*vData, vCharacter);
        }
        if (bCandidate) {
            // Both lists must grow together, because the index that Pick returns for a rate is
            // used to find the row. The weight is a whole number, so a rate of 2.7 weighs 2 and
            // one of 0.4 weighs 0.
            vCandidates.push_back(vData);
            vRates.push_back(engine::TruncToInt(vData->a_fRate()));
        }
    }
    // An empty pool gives its place to one more drawn row.
    if (eType == MT::daily && !vPool.empty()) {
        AddWithStart(vPool[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(vPool.size())))]);
        --iSlots;
    }
    // The fixed rows and the pool row have already taken their places, so this must come last.
    for (const int iIndex : JQ_Util::Pick(vRates, iSlots)) {
        if (const auto* vData = engine::ItemAt(vCandidates, iIndex)) {
            AddWithStart(*vData);
        }
    }
}

void JQ_MissionMGR::CreateMission(JQ_MissionType eType)
{
    const auto vRows = ChartRows(eType);
    if (vRows.empty()) {
        return;
    }
    m_dicMission.erase(eType);
    const bool bAttend = eType == MT::attend || eType == MT::newbie_attend;
    // For the types without attendance this value has no meaning; the loop moves on before reading
    // it.
    const int iFirstDay = eType == MT::attend ? m_iATTEND_START_ID : m_iNEWBIE_ATTEND_START_ID;
    // An account past its first days has nothing left to attend as a newcomer.
    const bool bAllTaken = eType == MT::newbie_attend && !JQ_AccountCtrl::IsNewbie();
    for (const auto& vData : vRows) {
        auto vMission = AddMission(eType, vData);
        if (!vMission || !bAttend) {
            continue;
        }
        // In a new cycle day 50001 starts today and can be collected at once, while days 50002 to
        // 50028 have start 0 and are not complete. For an account past its first days, all the
        // newcomer days become complete and rewarded with start 0, so the time check skips them.
        const bool bFirstDay = vData->a_iID() == iFirstDay;
        vMission->a_lCreateTick(bFirstDay && !bAllTaken ? ResetTicks(eType) : 0);
        vMission->a_bComplete(bFirstDay || bAllTaken);
        vMission->a_bRewarded(bAllTaken);
    }
}

Shared<JQ_MissionBase> JQ_MissionMGR::AddMission(JQ_MissionType eType, const Shared<JQ_MissionData>& vData)
{
    auto vMission = JQ_MissionBase::CreateMission(vData);
    // vData is read without a test from here on, so this check must also cover a null row.
    if (!vMission) {
        return nullptr;
    }
    // The index operator makes the list when the type has none. Doing this only after the mission
    // exists keeps a failed row from leaving an empty list, which CreateArchive would take for a
    // type already held.
    auto& vList = m_dicMission[eType];
    vList.push_back(vMission);
    vMission->SetConditionData(vData->a_vCondition());
    const std::int64_t lBase = GuidBase(vData->a_eMissionType());
    if (lBase >= 0) {
        // The size already includes the new mission, so the first daily gets 101 and the third
        // weekly 203. The bases are 100 apart, so a list past 99 daily or weekly missions would
        // run into the next type's numbers.
        vMission->a_lGUID(lBase + static_cast<std::int64_t>(vList.size()));
    }
    vMission->a_bUpdate(true);
    return vMission;
}

std::int64_t JQ_MissionMGR::ResetTicks(JQ_MissionType eType) const
{
    auto vAccount = Account();
    const auto dtToday = vAccount ? vAccount->GetServerDateNow().Date() : engine::DateTime::MinValue();
    switch (eType) {
    case MT::daily:
    case MT::attend:
    case MT::newbie_attend:
        return dtToday.Ticks();
    case MT::weekly: {
        // The week runs from Tuesday: on Sunday and Monday this is the coming Tuesday.
        const int iDayOfWeek = static_cast<int>(dtToday.DayOfWeek());
        // Wednesday is 3, so 2 - 3 steps back one day; Sunday is 0 and steps forward two.
        return dtToday.AddDays(2 - iDayOfWeek).Ticks();
    }
    case MT::monthly:
        // On the 17th this adds 1 - 17 = -16 days and lands on the 1st.
        return dtToday.AddDays(1 - dtToday.Day()).Ticks();
    default:
        return 0;
    }
}

engine::Routine JQ_MissionMGR::CreateArchive()
{
    bool bCreated = false;
    for (const auto eType : {MT::daily, MT::weekly, MT::monthly}) {
        // The test is for the type's entry, not for its missions, so a list that is present but
        // empty is left alone. Stage-loop missions are absent from both loops because
        // AddStageLoopMission makes them per stage.
        if (!m_dicMission.contains(eType)) {
            ResetMission(eType);
            bCreated = true;
        }
    }
    for (const auto eType : {MT::loop, MT::challenge, MT::attend, MT::newbie_attend}) {
        if (!m_dicMission.contains(eType)) {
            CreateMission(eType);
            bCreated = true;
        }
    }
    if (!bCreated) {
        co_return;
    }
    // Waiting here means that a login step which awaits this routine goes on only after the update
    // call has ended.
    co_await SendMissions();
}

Shared<JQ_MissionData> JQ_MissionMGR::PickStageLoopRow(int iStageID) const
{
    const auto& vRows = ChartRows(MT::advloop);
    if (vRows.empty()) {
        return nullptr;
    }
    auto vCharacter = SelectedCharacter();
    auto vStage = vCharacter ? vCharacter->GetStageDB(iStageID) : nullptr;
    // The stage only decides whether a draw takes place: the selected character needs a record of
    // it with chart data. The rows and their weights are the same for every stage.
    if (!vStage || !vStage->a_vStageData()) {
        return nullptr;
    }
    std::vector<Shared<JQ_MissionData>> vCandidates;
    std::vector<int> vRates;
    for (const auto& vData : vRows) {
        if (vData && !vData->a_vCondition().empty() && vData->a_vCondition().front()) {
            vCandidates.push_back(vData);
            vRates.push_back(engine::TruncToInt(vData->a_fRate()));
        }
    }
    const auto vPicked = JQ_Util::Pick(vRates, 1);
    // front() on an empty result would be undefined, so a draw without a winner ends here.
    if (vPicked.empty()) {
        return nullptr;
    }
    const auto* vData = engine::ItemAt(vCandidates, vPicked.front());
    return vData ? *vData : nullptr;
}

void JQ_MissionMGR::AddStageLoopMission(int iSlotIndex, int iStageID)
{
    auto vData = PickStageLoopRow(iStageID);
    if (!vData) {
        return;
    }
    if (auto vMission = AddMission(MT::advloop, vData)) {
        // AddMission assigns no GUID to a stage-loop row. The slot takes the last digit, so it
        // must stay below 10, or it would run into the next stage's numbers.
        vMission->a_lGUID(static_cast<std::int64_t>(iStageID) * m_iDIV_ADVLOOP_GUID_ID + iSlotIndex);
    }
}

void JQ_MissionMGR::ResetStageLoopMissionData(const Shared<JQ_MissionBase>& vMission)
{
    if (!vMission) {
        return;
    }
    auto vData = PickStageLoopRow(vMission->a_iStageID());
    // When no row can be drawn, the mission keeps its present row and conditions.
    if (!vData) {
        return;
    }
    // Saved across Initialize because the GUID is what ties the mission to its stage and slot.
    const std::int64_t lGUID = vMission->a_lGUID();
    vMission->Initialize(vData);
    vMission->SetConditionData(vData->a_vCondition());
    vMission->a_lGUID(lGUID);
    vMission->a_bUpdate(true);
}

void JQ_MissionMGR::ResetStageLoopMission(const Shared<JQ_MissionBase>& vMission)
{
    if (!vMission) {
        return;
    }
    // Read before the redraw, which replaces the conditions that hold the progress.
    const int iProgress = vMission->a_iProgressValue();
    ResetStageLoopMissionData(vMission);
    vMission->a_bRewarded(false);
    if (auto vProgress = vMission->a_vProgressCondition()) {
        vProgress->a_iProgressValue(iProgress);
        const auto& vRow = vProgress->a_vConditionData();
        // Completion is judged again by the new goal with the full old progress: 13 stays open
        // against a goal of 20 but is complete at once against 12.
        vMission->a_bComplete(vRow && iProgress >= vRow->a_iGoalCount());
    }
    // The handle is dropped, so this method returns without waiting for the call.
    SendMissions();
}

engine::RoutineHandle JQ_MissionMGR::SendMissions()
{
    // The call runs on the account, so it outlives whoever waits for it.
    auto vAccount = Account();
    return vAccount ? vAccount->StartRoutine(vAccount->DoAPI_MISSIONS_UPDATE(nullptr))
                    : engine::RoutineHandle();
}
