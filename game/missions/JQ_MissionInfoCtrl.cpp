/*
 * Fills the mission window from the mission manager's lists and drives the claiming of attendance
 * days. For the tabs, ResetINFO keeps the current UI as host and starts the progress update, whose
 * end selects a tab; that clears the old rows and builds new ones from the sorted list. Challenges
 * are drawn onto fixed slots, first by mission id and, once an arrow is pressed, by position in
 * the list. Attendance goes in steps: OnCompleteTween picks a waiting day and plays its mark, and
 * OnCompleteTweenFinished claims that day. m_eTabType, m_iChallengeNumber and m_vCurMissionCtrl
 * carry the state between these calls.
 */
#include "game/missions/JQ_MissionInfoCtrl.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Sort.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MissionInfoCtrl, FIELD(m_eMissionType), FIELD(m_vTitle), FIELD(m_vTabList),
                FIELD(m_vTabSelectList), FIELD(m_vTabNewList), FIELD(m_vDailyPanel), FIELD(m_vDailyGrid),
                FIELD(m_vPanel), FIELD(m_vGrid), FIELD(m_vMission), FIELD(m_vChallengeMissionList),
                FIELD(m_vAttendList), FIELD(m_vSelectChallenge), FIELD(m_vAttendTITLE), FIELD(m_vNewbieDDay),
                FIELD(m_vEmptyNote), METHOD(OnTabSelect), METHOD(ResetSelectChallengeINFO),
                METHOD(OnCompleteTween), METHOD(OnCompleteTweenFinished), METHOD(OnUpdateComplete))

namespace {

using MT = JQ_MissionType;
using CT = JQ_MissionConditionType;

// Challenge ids count up from kChallengeStartID. The offset from it divided by kChapterSize gives
// the zero-based chapter, and its remainder by kSlotDiv gives the slot.
constexpr int kChallengeStartID = JQ_MissionMGR::m_iSTART_CHALLENGE_MISSION_ID;
constexpr int kChapterSize = JQ_MissionMGR::m_iCHAPTER_DIV_COUNT;
constexpr int kSlotDiv = JQ_MissionMGR::m_iCHALLENGE_DIV_COUNT;
constexpr int kAllCompleteChapter = JQ_MissionMGR::m_iCHALLENGE_CHAPTER_MAX;
// A closed range: ResetChallengeINFO lets both end ids count.
constexpr int kAllCompleteFirstID = 20601;
constexpr int kAllCompleteLastID = 20700;
constexpr int kNewbieDays = 7;

// Gives 0 for a null mission or one without data, which ResetAttendINFO uses to skip the entry.
int MissionID(const Shared<JQ_MissionBase>& vMission)
{
    return vMission && vMission->a_vMissionData() ? vMission->a_vMissionData()->a_iID() : 0;
}

// A mission that is complete but unclaimed is not done yet. Null counts as not done too, so
// callers may pass the result of a failed lookup.
bool IsDone(const Shared<JQ_MissionBase>& vMission)
{
    return vMission && vMission->a_bComplete() && vMission->a_bRewarded();
}

// The chapter comes in zero-based and is shown from one: chapter 0 with a count of 3 ends in " 1
// (3/8)".
std::string ChallengeTitle(int iChapter, int iCount)
{
    return engine::Localization::Get("text_key_ui_mission_select_2") + " " + std::to_string(iChapter + 1) +
           " (" + std::to_string(iCount) + "/" + std::to_string(JQ_MissionInfoCtrl::m_iChallengeSlotCount) +
           ")";
}

void ShowAllComplete()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->MessageBox(JQ_MBType::OneButton,
                             engine::Localization::Get("text_key_ui_challenge_allcomplete"),
                             {"text_key_ui_ok"}, {}, false);
    }
}

// Accepts an empty slot, so the result of a slot lookup can be passed straight in; callers test
// just the row.
Ref<JQ_MissionCtrl> RowOf(const Ref<engine::Object>& vSlot)
{
    return vSlot ? vSlot->GetComponent<JQ_MissionCtrl>() : nullptr;
}

} // namespace

void JQ_MissionInfoCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The resting place of both panels is recorded here, before any scrolling moves them.
    // ResetGridOffset returns to these values whenever a list is rebuilt.
    if (m_vDailyPanel) {
        m_vDailyPanelOriginPos = m_vDailyPanel->GetObject()->LocalPosition();
        m_vDailyPanelOriginClipOffset = m_vDailyPanel->ClipOffset();
    }
    if (m_vPanel) {
        m_vPanelOriginPos = m_vPanel->GetObject()->LocalPosition();
        m_vPanelOriginClipOffset = m_vPanel->ClipOffset();
    }
    if (m_vNewbieDDay) {
        const bool bNewbie = JQ_AccountCtrl::IsNewbie();
        ResetLocalizeKEY(m_vAttendTITLE, m_strAttendTitleKEYs[bNewbie ? 1 : 0]);
        m_vNewbieDDay->GetObject()->SetActive(bNewbie);
        if (bNewbie) {
            // Three elapsed days leave 7 - 3 = 4 to show; from the seventh elapsed day on the
            // result is below 1 and the end text replaces the countdown.
            const int iLeft = kNewbieDays - JQ_AccountCtrl::iNewbieElapsedDays();
            if (iLeft < 1) {
                m_vNewbieDDay->SetText(engine::Localization::Get("text_key_ui_newbie_attend_end_event"));
            } else {
                ResetFormatKEY(m_vNewbieDDay, "text_key_ui_newbie_attend_d_day", {iLeft});
            }
        }
    }
    // Every day slot starts hidden, and ResetAttendINFO turns on those that have a mission.
    // OnCompleteTween passes over inactive slots, so a hidden day is not collected.
    for (const auto& vSlot : m_vAttendList) {
        SetActive(vSlot, false);
    }
}

Ref<engine::Object> JQ_MissionInfoCtrl::GetTab(int iIndex)
{
    return At(m_vTabList, iIndex);
}

Ref<engine::Object> JQ_MissionInfoCtrl::GetTabSelect(int iIndex)
{
    return At(m_vTabSelectList, iIndex);
}

Ref<engine::Object> JQ_MissionInfoCtrl::GetTabNew(int iIndex)
{
    return At(m_vTabNewList, iIndex);
}

Ref<engine::Object> JQ_MissionInfoCtrl::GetChallengeMission(int iIndex)
{
    return At(m_vChallengeMissionList, iIndex);
}

Ref<engine::Object> JQ_MissionInfoCtrl::GetAttend(int iIndex)
{
    return At(m_vAttendList, iIndex);
}

// Goes by m_eMissionType, the kind of window, and not by m_eTabType, which follows the selected
// tab.
bool JQ_MissionInfoCtrl::IsAttendWindow() const
{
    return m_eMissionType == MT::attend || m_eMissionType == MT::newbie_attend;
}

// Tabs.

void JQ_MissionInfoCtrl::ResetINFO(JQ_MissionType eType)
{
    // The host has to be set before the update ends, because InitScrollView builds nothing without
    // one.
    m_vHost = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The tab travels with the callback, so the list is built after the update and not from the
    // progress held before it.
    auto vDone = ENGINE_CALLBACK(SelfAs<JQ_MissionInfoCtrl>(), JQ_MissionInfoCtrl, OnUpdateComplete, eType);
    StartRoutine(vAccount->DoAPI_MISSIONS_UPDATE(std::move(vDone)));
}

void JQ_MissionInfoCtrl::OnUpdateComplete(JQ_MissionType eType)
{
    OnTabSelect(GetTab(static_cast<int>(eType)));
    OnTabNew();
}

void JQ_MissionInfoCtrl::OnTabSelect(Ref<engine::Object> vTab)
{
    // Tab positions double as JQ_MissionType values, so the order of m_vTabList must follow the
    // enum.
    for (int i = 0; i < m_iTabCount; ++i) {
        auto vButton = GetTab(i);
        const bool bMatch = vTab && vButton && vButton == vTab;
        const auto eType = static_cast<MT>(i);
        // The tab already shown keeps its list, so calling ResetINFO again for it does not rebuild
        // the rows; InitScrollView does that. Leaving in the middle of the loop is harmless to the
        // highlights: those before this tab were off already, and the later ones are not touched.
        if (bMatch && eType == m_eTabType) {
            return;
        }
        if (bMatch) {
            m_eTabType = eType;
        }
        // With a null tab nothing matches: all highlights go off, m_eTabType stays as it was, and
        // the list below is still rebuilt.
        SetActive(GetTabSelect(i), bMatch);
    }
    InitScrollView();
}

void JQ_MissionInfoCtrl::OnTabNew()
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    for (int i = 0; i < m_iTabCount; ++i) {
        // The mark shows while the manager finds a reward waiting in that tab. It is read afresh
        // after every list build, since a claim can change it.
        SetActive(GetTabNew(i), vMissionMGR && vMissionMGR->IsCompleteArchive(static_cast<MT>(i)));
    }
}

Shared<JQ_StageDB> JQ_MissionInfoCtrl::GetStageDB()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    return vCHAR ? vCHAR->GetFinalClearStageDB() : nullptr;
}

// Uses m_vHost unchecked once a grid holds rows, so the host must be set first; InitScrollView
// tests it before calling.
void JQ_MissionInfoCtrl::ClearScrollView()
{
    // Both grids are emptied, whichever tab is selected, because m_eTabType already names the new
    // tab while the rows still belong to the old one.
    for (const auto& vGrid : {m_vGrid, m_vDailyGrid}) {
        if (!vGrid) {
            continue;
        }
        for (const auto& vRow : vGrid->GetObject()->GetComponentsInChildren<JQ_MissionCtrl>(true)) {
            m_vHost->DestroyUI(vRow->GetObject());
        }
    }
    // Tabs 0 and 1 share the daily panel and the header row m_vMission; later tabs use the plain
    // panel. One of the two panels is active at a time.
    const int iTab = static_cast<int>(m_eTabType);
    if (m_vPanel) {
        m_vPanel->GetObject()->SetActive(iTab > 1);
    }
    if (m_vDailyPanel) {
        m_vDailyPanel->GetObject()->SetActive(iTab < 2);
    }
    if (m_vMission) {
        m_vMission->GetObject()->SetActive(iTab < 2);
    }
}

// Needs a mission with data, which InitScrollView checks first. It is more than a test: it also
// draws the header mission, so calling it has a visible effect.
bool JQ_MissionInfoCtrl::IsHiddenInList(const Shared<JQ_MissionBase>& vMission, int iChapter)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    const auto& vData = vMission->a_vMissionData();
    // A claimed mission leaves the list in the loop tab alone; the other tabs keep theirs.
    if (m_eTabType == MT::loop && IsDone(vMission)) {
        return true;
    }
    // A link of 1 or more names a mission of the same tab that must be complete and claimed first.
    // If it is not found, this mission stays hidden as well.
    if (vData->a_iLinkMission() >= 1) {
        auto vLink = vMissionMGR ? vMissionMGR->GetMission(m_eTabType, vData->a_iLinkMission()) : nullptr;
        if (!IsDone(vLink)) {
            return true;
        }
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Class goals count from one while the slot index counts from zero: slot 0 is class 1, so a
    // goal of 2 hides the mission there. Without an account the class is 0.
    const int iClass = vAccount ? vAccount->a_btSlotIndex() + 1 : 0;
    bool bHidden = false;
    // The loop runs on after a hit, so a header mission is still drawn when another of its
    // conditions hides it too.
    for (const auto& vCondition : vMission->a_vCondition()) {
        const auto& vRow = vCondition ? vCondition->a_vConditionData() : nullptr;
        if (!vRow) {
            continue;
        }
        const CT eKind = vRow->a_eConditionType();
        if ((m_eTabType == MT::daily && eKind == CT::dailymission_complete) ||
            (m_eTabType == MT::weekly && eKind == CT::weeklymission_complete)) {
            // The mission of finishing the set heads the list instead of standing in it.
            if (m_vMission) {
                m_vMission->SetMissionInfoCtrl(SelfAs<JQ_MissionInfoCtrl>());
                m_vMission->ResetMISSION(vMission);
            }
            bHidden = true;
        } else if (eKind == CT::condition_chapter && vRow->a_iGoalCount() > iChapter) {
            bHidden = true;
        } else if (eKind == CT::condition_class && vRow->a_iGoalCount() != iClass) {
            bHidden = true;
        }
    }
    return bHidden;
}

// The old rows go first, then the rows that pass IsHiddenInList are created, and the grids are
// laid out last, once their children are complete.
void JQ_MissionInfoCtrl::InitScrollView()
{
    if (!m_vHost) {
        return;
    }
    ClearScrollView();
    auto vFinal = GetStageDB();
    // A character that has cleared no stage counts as being in chapter 1, so missions with a
    // chapter goal of 1 are open from the start.
    const int iChapter = vFinal && vFinal->a_vStageData() ? vFinal->a_vStageData()->a_iChapter() : 1;
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // Without a manager this is an empty iterator, and the test below must check the manager
    // before comparing it.
    const auto vFound = vMissionMGR ? vMissionMGR->a_dicMission().find(m_eTabType)
                                    : engine::OrderedMap<MT, JQ_MissionMGR::MissionList>::iterator();
    int iListed = 0;
    if (vMissionMGR && vFound != vMissionMGR->a_dicMission().end()) {
        auto& vList = vFound->second;
        // Sorts the manager's own list through the reference, so the new order stays there after
        // the window has closed.
        engine::StableSort(vList, m_vSort);
        // A copy: drawing a row may change the manager's lists.
        const auto vMissions = vList;
        const auto vGrid = m_eTabType == MT::daily || m_eTabType == MT::weekly ? m_vDailyGrid : m_vGrid;
        for (std::size_t i = 0; i < vMissions.size(); ++i) {
            const auto& vMission = vMissions[i];
            if (!vMission || !vMission->a_vMissionData() || IsHiddenInList(vMission, iChapter)) {
                continue;
            }
            auto vUI =
                m_vHost->AddDynamicUI(JQ_Constant::m_strMissionUI, vGrid ? vGrid->GetObject() : nullptr);
            if (!vUI) {
                continue;
            }
            // The name is the position in the sorted list, hidden missions included: if position 1
            // is hidden, the rows are named 0, 2 and so on.
            vUI->SetName(std::to_string(i));
            // Counts rows that were really created, so the empty note also shows when every
            // mission was hidden or no row could be made.
            ++iListed;
            if (auto vRow = vUI->GetComponent<JQ_MissionCtrl>()) {
                vRow->SetMissionInfoCtrl(SelfAs<JQ_MissionInfoCtrl>());
                vRow->ResetMISSION(vMission);
            }
        }
    }
    // An empty tab says so rather than show a bare frame.
    SetActive(m_vEmptyNote, iListed == 0);
    ResetGridOffset();
    OnTabNew();
}

void JQ_MissionInfoCtrl::ResetGridOffset()
{
    // Rows are placed before the panels are rewound, so the list starts at its top with the final
    // layout.
    for (const auto& vGrid : {m_vGrid, m_vDailyGrid}) {
        if (vGrid) {
            vGrid->Reposition();
        }
    }
    // Position and clip offset go back together. Resetting just one would shift the rows against
    // the area that is visible.
    const auto Rewind = [](const Ref<engine::Panel>& vPanel, glm::vec3 vPos, glm::vec2 vClip) {
        if (!vPanel) {
            return;
        }
        auto vObject = vPanel->GetObject();
        vObject->SetLocalPosition(vPos);
        vPanel->SetClipOffset(vClip);
        // A spring still running would pull the list away again.
        if (auto vSpring = vObject->GetComponent<engine::SpringPanel>()) {
            engine::SpringPanel::Begin(vObject, vPos, vSpring->Strength());
        }
    };
    Rewind(m_vDailyPanel, m_vDailyPanelOriginPos, m_vDailyPanelOriginClipOffset);
    Rewind(m_vPanel, m_vPanelOriginPos, m_vPanelOriginClipOffset);
}

// Challenges.

bool JQ_MissionInfoCtrl::DrawChallenge(const Shared<JQ_MissionBase>& vMission)
{
    // The slot follows from the id, not from the place in the list, so the mission lands on the
    // same slot whichever caller draws it.
    auto vRow = RowOf(GetChallengeMission((MissionID(vMission) - kChallengeStartID) % kSlotDiv));
    if (!vRow) {
        return false;
    }
    vRow->SetMissionInfoCtrl(SelfAs<JQ_MissionInfoCtrl>());
    vRow->ResetMISSION(vMission);
    // Read after the redraw, because the mark then reflects this mission and not the one that held
    // the slot before. ResetSelectChallengeINFO counts these for its title.
    return vRow->a_vCompleteBTN() && vRow->a_vCompleteBTN()->IsActiveSelf();
}

// Hiding an arrow at either end keeps the chapter within the list. With 16 challenges there are 16
// / 8 = 2 chapters, so at number 1 the forward arrow goes: 2 equals 1 + 1.
void JQ_MissionInfoCtrl::ResetChallengeArrows(std::size_t iChallengeCount)
{
    SetActive(At(m_vSelectChallenge, 0), m_iChallengeNumber != 0);
    const int iChapters = static_cast<int>(iChallengeCount) / m_iChallengeSlotCount;
    SetActive(At(m_vSelectChallenge, 1), iChapters != m_iChallengeNumber + 1);
}

void JQ_MissionInfoCtrl::ResetChallengeINFO()
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // The manager's last challenge is the first unclaimed one, or the final one when all are
    // claimed. Without a manager the start id gives chapter 0.
    const int iLast = vMissionMGR ? vMissionMGR->a_iLastChallegeMissionID() : kChallengeStartID;
    const int iChapter = (iLast - kChallengeStartID) / kChapterSize;
    if (m_vTitle) {
        // The count is the slot offset of the current challenge, which is the number of challenges
        // ahead of it in the chapter, as ids run on without gaps.
        m_vTitle->SetText(ChallengeTitle(iChapter, (iLast - kChallengeStartID) % kSlotDiv));
    }
    // Must be set before the arrows are drawn, since they read it.
    m_iChallengeNumber = iChapter;
    const auto vMissions =
        vMissionMGR ? vMissionMGR->GetMissionBase(MT::challenge) : JQ_MissionMGR::MissionList();
    ResetChallengeArrows(vMissions.size());
    bool bAllDone = true;
    for (const auto& vMission : vMissions) {
        // Takes in the challenges of every chapter, while the drawing below is limited to the
        // current one.
        bAllDone = bAllDone && IsDone(vMission);
        if ((MissionID(vMission) - kChallengeStartID) / kChapterSize == iChapter) {
            DrawChallenge(vMission);
        }
    }
    if (bAllDone && iLast >= kAllCompleteFirstID && iLast <= kAllCompleteLastID) {
        ShowAllComplete();
    }
}

void JQ_MissionInfoCtrl::ResetSelectChallengeINFO(Ref<JQ_IndexCtrl> vIndex)
{
    // Any other index, or none, leaves the number alone and redraws the chapter shown.
    if (vIndex && vIndex->a_iIndex() == 1) {
        ++m_iChallengeNumber;
    } else if (vIndex && vIndex->a_iIndex() == 0) {
        --m_iChallengeNumber;
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    const auto vMissions =
        vMissionMGR ? vMissionMGR->GetMissionBase(MT::challenge) : JQ_MissionMGR::MissionList();
    ResetChallengeArrows(vMissions.size());
    bool bPageDone = true;
    int iMarks = 0;
    // Pages go by list position: number 1 covers positions 8 to 15. This relies on the challenge
    // list being in id order, which the manager's GetLastChallengeMissionID sees to.
    const int iFirst = m_iChallengeNumber * m_iChallengeSlotCount;
    // The lower bound keeps a negative number from indexing before the list, and the upper one
    // cuts a page that the list does not fill.
    for (int i = std::max(iFirst, 0);
         i < iFirst + m_iChallengeSlotCount && i < static_cast<int>(vMissions.size()); ++i) {
        const auto& vMission = vMissions[static_cast<std::size_t>(i)];
        bPageDone = bPageDone && IsDone(vMission);
        if (DrawChallenge(vMission)) {
            ++iMarks;
        }
    }
    if (m_vTitle) {
        m_vTitle->SetText(ChallengeTitle(m_iChallengeNumber, iMarks));
    }
    if (bPageDone && m_iChallengeNumber == kAllCompleteChapter) {
        ShowAllComplete();
    }
}

// Attendance.

void JQ_MissionInfoCtrl::ResetAttendINFO()
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!vMissionMGR) {
        return;
    }
    const bool bNewbie = JQ_AccountCtrl::IsNewbie();
    // Must pick the same list as the manager's CheckAttendReward, or the waiting reward it reports
    // would not be on this calendar.
    const MT eType = bNewbie ? MT::newbie_attend : MT::attend;
    const int iLastDay = bNewbie ? JQ_MissionMGR::m_iNEWBIE_ATTEND_END_ID : JQ_MissionMGR::m_iATTEND_END_ID;
    for (const auto& vMission : vMissionMGR->GetMissionBase(eType)) {
        const int iID = MissionID(vMission);
        if (iID == 0) {
            continue;
        }
        // Both calendars share m_vAttendList: regular days start at slot 0 and newbie days at slot
        // 28, so the first newbie id lands on 28 and the next on 29.
        const int iSlot = bNewbie ? iID - JQ_MissionMGR::m_iNEWBIE_ATTEND_START_ID + m_iNewbieAttendSlot
                                  : iID - JQ_MissionMGR::m_iATTEND_START_ID;
        auto vSlot = GetAttend(iSlot);
        auto vRow = RowOf(vSlot);
        if (!vSlot) {
            continue;
        }
        // The slot is shown even when it carries no row to draw.
        vSlot->SetActive(true);
        if (!vRow) {
            continue;
        }
        vRow->SetMissionInfoCtrl(SelfAs<JQ_MissionInfoCtrl>());
        vRow->ResetMISSION(vMission);
        if (!vMission->a_bComplete()) {
            continue;
        }
        // The next day is the one whose link names this id. When it exists but is not complete
        // yet, this day is the latest one reached and gets the today mark.
        auto vNext = vMissionMGR->GetNextMission(eType, iID);
        if (vNext && (!vNext->a_bComplete() || iID == iLastDay)) {
            vRow->EnableTodayIMG();
        }
    }
}

void JQ_MissionInfoCtrl::OnCompleteTween()
{
    bool bWaiting = false;
    // One day a step, the earliest first: each tween's end claims the day it played on.
    for (int i = 0; i < static_cast<int>(m_vAttendList.size()) && !bWaiting; ++i) {
        auto vSlot = GetAttend(i);
        auto vRow = RowOf(vSlot);
        auto vMission = vRow ? vRow->a_vMission() : nullptr;
        // Waiting means complete but unclaimed. Slots that are hidden or without a mission are
        // passed over, so gaps in the calendar do not stop the collection.
        if (!vSlot || !vSlot->IsActiveSelf() || !vMission || !vMission->a_bComplete() ||
            vMission->a_bRewarded()) {
            continue;
        }
        bWaiting = true;
        // Has to be set before the tween starts, because OnCompleteTweenFinished claims whatever
        // row is held here.
        m_vCurMissionCtrl = vRow;
        auto vNextSlot = GetAttend(i + 1);
        if (auto vNextRow = RowOf(vNextSlot); vNextRow && vNextSlot->IsActiveSelf()) {
            m_vNextMissionCtrl = vNextRow;
        }
        vRow->EnableCompleteBTNTween();
    }
    // True once nothing waits any more; OnCheckBackButton returns it as leave to close.
    m_bReceiveReward = !bWaiting;
    if (bWaiting) {
        return;
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent) {
        return;
    }
    // The attendance window removes itself and then clears the host's reference to it; on any
    // other window the host closes its attendance popup.
    if (IsAttendWindow()) {
        vCurrent->DestroyUI(GetObject());
        vCurrent->a_vMissionCTRL(nullptr);
    } else {
        vCurrent->OnCloseAttendPopup();
    }
}

// The end of the tween carries no row, so the claim goes to the one remembered by OnCompleteTween.
void JQ_MissionInfoCtrl::OnCompleteTweenFinished()
{
    if (m_vCurMissionCtrl) {
        m_vCurMissionCtrl->ReceiveReward();
    }
}

bool JQ_MissionInfoCtrl::OnCheckBackButton()
{
    if (!IsAttendWindow()) {
        return true;
    }
    // While a day waits, this starts its tween and the result is false, so the window stays open.
    // With nothing left, the call has already asked for the window to be destroyed by the time
    // true is returned.
    OnCompleteTween();
    return m_bReceiveReward;
}
