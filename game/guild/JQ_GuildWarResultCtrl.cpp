/*
 * Drives a result window of three pages. Choosing a page shows its view, hides its empty note and
 * starts an account request; the reply handler then clears that page's grid, sets the title and,
 * for a list with entries, starts a routine that adds the rows. m_eCurrCategory picks both the
 * view and the request, while each reply handler works on its own fixed grid and note. The panel,
 * scroll view and title are shared by the pages, so every reply sets them again.
 * ResetGuildWarResult is the full refresh, and it also writes the plunder hours.
 */
#include "game/guild/JQ_GuildWarResultCtrl.h"

#include <cmath>

#include "engine/scene/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_InWarType.h"
#include "game/guild/JQ_PlunderResultItemCtrl.h"
#include "game/guild/JQ_TerritoryResultItemCtrl.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/social/JQ_PersonalRankItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildWarResultCtrl,
    FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vTerritoryGrid), FIELD(m_vPlunderGrid), FIELD(m_vPersonalGrid),
    FIELD(m_vTitle), FIELD(m_vCategoryBUTTONs), FIELD(m_vView), FIELD(m_vGuildInfoCTRL),
    FIELD(m_vPlunderStartTimeLabel), FIELD(m_vEmptyNotes),
    METHOD(OnTerritoryInfoResponse), METHOD(OnPlunderInfoResponse), METHOD(OnPersonalInfoResponse),
    METHOD(OnCategoryChange), METHOD(OnClosePopup))
// clang-format on

namespace {

constexpr const char* kTerritoryRowUI = "Prefabs/UI/Common/ui_item_territory_result";
constexpr const char* kPlunderRowUI = "Prefabs/UI/Common/ui_item_plunder_result";
constexpr const char* kPersonalRowUI = "Prefabs/UI/Common/ui_item_personal_rank";
constexpr const char* kTerritoryTitle = "text_key_ui_plunder_result";
constexpr const char* kPlunderTitle = "text_key_ui_guildwar_daily_result";
constexpr const char* kPlunderLiveTitle = "text_key_ui_guildwar_daily_status";
constexpr const char* kPersonalTitle = "text_key_ui_guild_personal_rank_status";
// Count must stay the last enumerator, since paging wraps on it. A new category also needs a case
// in DoRequestResultByCategory, a view and an empty note at its index.
constexpr int kCategoryCount = static_cast<int>(JQ_GuildWarResultCtrl::JQ_GuildWarResultCategoryType::Count);

// A row of the template under the grid, answering its component of kind T; a copy
// without one is destroyed.
template <class T> Ref<T> AddResultRow(const char* strTemplate, const Ref<engine::Grid>& vGrid)
{
    // The row is made by the screen that is current at this moment, so without a screen or a grid
    // the answer is null and callers skip that entry.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vGrid) {
        return nullptr;
    }
    auto vRow = vUI->AddDynamicUI(strTemplate, vGrid->GetObject());
    if (!vRow) {
        return nullptr;
    }
    auto vCtrl = vRow->GetComponent<T>();
    // The copy already hangs under the grid, so leaving it there would take up a cell with a row
    // nobody fills.
    if (!vCtrl) {
        vUI->DestroyUI(vRow);
    }
    return vCtrl;
}

} // namespace

void JQ_GuildWarResultCtrl::ResetGuildWarResult()
{
    DoChangeViewByCategory();
    DoRequestResultByCategory();
    ResetStartTime();
}

void JQ_GuildWarResultCtrl::DoChangeViewByCategory()
{
    // The index in m_vView is the category's number, so the views must be listed in enum order:
    // for DailyPlunder (1) only m_vView[1] stays active.
    for (std::size_t i = 0; i < m_vView.size(); ++i) {
        SetActive(m_vView[i], i == static_cast<std::size_t>(m_eCurrCategory));
    }
}

void JQ_GuildWarResultCtrl::DoRequestResultByCategory()
{
    // Nothing is known to be empty before the reply.
    SetActive(At(m_vEmptyNotes, static_cast<std::size_t>(m_eCurrCategory)), false);
    switch (m_eCurrCategory) {
    case JQ_GuildWarResultCategoryType::TerritoryResult:
        TryRequestTerritoryRank();
        break;
    case JQ_GuildWarResultCategoryType::DailyPlunder:
        TryRequestPlunderRank();
        break;
    case JQ_GuildWarResultCategoryType::WeeklyPersonal:
        TryRequestPersonalRank();
        break;
    default:
        break;
    }
}

void JQ_GuildWarResultCtrl::TryRequestTerritoryRank()
{
    // Without an account no request starts: the page keeps its old rows and its empty note stays
    // hidden.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The handler is given by its name as text, so renaming it means changing this string and
        // its METHOD entry together.
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRITORYINFO(
            CreateEventDelegate(Self(), "OnTerritoryInfoResponse"), 0));
    }
}

void JQ_GuildWarResultCtrl::TryRequestPlunderRank()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(
            vAccount->DoAPI_DAILY_PLUNDER_RANK(CreateEventDelegate(Self(), "OnPlunderInfoResponse")));
    }
}

void JQ_GuildWarResultCtrl::TryRequestPersonalRank()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(
            0, CreateEventDelegate(Self(), "OnPersonalInfoResponse")));
    }
}

void JQ_GuildWarResultCtrl::ResetTitle(const char* strKEY)
{
    ResetLocalizeKEY(m_vTitle, strKEY);
}

void JQ_GuildWarResultCtrl::OnTerritoryInfoResponse(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs)
{
    // Old rows go only now, not when the request starts, so the page keeps its content while
    // waiting and a repeated reply replaces rows instead of adding to them.
    ClearDATA(m_vTerritoryGrid);
    ResetScrollView();
    ResetTitle(kTerritoryTitle);
    SetActive(At(m_vEmptyNotes, 0), vDATAs.empty());
    if (!vDATAs.empty()) {
        // The routine takes over the list by value; its parameter lives in the coroutine's own
        // frame, so the entries outlast this handler.
        StartRoutine(DoEntryTerritoryITEM(std::move(vDATAs)));
    }
}

void JQ_GuildWarResultCtrl::OnPlunderInfoResponse(std::vector<Shared<JQ_GuildPlunderRankData>> vDATAs)
{
    ClearDATA(m_vPlunderGrid);
    ResetScrollView();
    // A first guess that also serves an empty list; DoEntryPlunderITEM sets the title again once
    // it has read the entries.
    ResetTitle(kPlunderTitle);
    SetActive(At(m_vEmptyNotes, 1), vDATAs.empty());
    if (!vDATAs.empty()) {
        StartRoutine(DoEntryPlunderITEM(std::move(vDATAs)));
    }
}

void JQ_GuildWarResultCtrl::OnPersonalInfoResponse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs)
{
    ClearDATA(m_vPersonalGrid);
    ResetScrollView();
    ResetTitle(kPersonalTitle);
    SetActive(At(m_vEmptyNotes, 2), vDATAs.empty());
    if (!vDATAs.empty()) {
        StartRoutine(DoEntryPersonalITEM(std::move(vDATAs)));
    }
}

engine::Routine
JQ_GuildWarResultCtrl::DoEntryTerritoryITEM(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs)
{
    for (const auto& vDATA : vDATAs) {
        if (auto vRow = AddResultRow<JQ_TerritoryResultItemCtrl>(kTerritoryRowUI, m_vTerritoryGrid)) {
            vRow->ResetItem(vDATA);
        }
    }
    if (m_vTerritoryGrid) {
        // The grid is laid out once after the loop, when all rows exist, and before the scroll
        // reset that depends on their extent.
        m_vTerritoryGrid->Reposition();
    }
    // Placed again now that the rows give the list its size.
    ResetScrollView();
    // This await is what makes the function a coroutine; no work follows it, so all rows are built
    // in one go before the routine first suspends here.
    co_await engine::EndOfFrame{};
}

engine::Routine JQ_GuildWarResultCtrl::DoEntryPlunderITEM(std::vector<Shared<JQ_GuildPlunderRankData>> vDATAs)
{
    // Stands when no entry gives a state. Otherwise the last entry whose row could be made
    // decides: with states result, realtime the live title is shown.
    auto eInWar = JQ_InWarType::plunder_result;
    for (const auto& vDATA : vDATAs) {
        if (auto vRow = AddResultRow<JQ_PlunderResultItemCtrl>(kPlunderRowUI, m_vPlunderGrid)) {
            vRow->ResetCTRL(vDATA);
            if (vDATA) {
                eInWar = vDATA->a_eInWar();
            }
        }
    }
    ResetTitle(eInWar == JQ_InWarType::plunder_realtime ? kPlunderLiveTitle : kPlunderTitle);
    if (m_vPlunderGrid) {
        m_vPlunderGrid->Reposition();
    }
    // Placed again now that the rows give the list its size.
    ResetScrollView();
    co_await engine::EndOfFrame{};
}

engine::Routine
JQ_GuildWarResultCtrl::DoEntryPersonalITEM(std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs)
{
    for (const auto& vDATA : vDATAs) {
        if (auto vRow = AddResultRow<JQ_PersonalRankItemCtrl>(kPersonalRowUI, m_vPersonalGrid)) {
            vRow->ResetCTRL(vDATA);
        }
    }
    if (m_vPersonalGrid) {
        m_vPersonalGrid->Reposition();
    }
    // Placed again now that the rows give the list its size.
    ResetScrollView();
    co_await engine::EndOfFrame{};
}

void JQ_GuildWarResultCtrl::ClearDATA(Ref<engine::Grid> vGrid)
{
    ClearGuildGrid(vGrid);
}

void JQ_GuildWarResultCtrl::ResetScrollView()
{
    // The offset of the scrolled object and the panel's clip offset are zeroed as a pair, since
    // the visible area depends on both; ResetPosition comes last and so starts from that zeroed
    // state. Each widget is optional.
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vScrollView) {
        m_vScrollView->ResetPosition();
    }
}

void JQ_GuildWarResultCtrl::OnCategoryChange(Ref<engine::Object> vButton)
{
    if (!vButton) {
        return;
    }
    // Worked on as a signed int, because stepping back from 0 must reach -1 for the wrap test
    // below; the enum's own type is unsigned.
    int iCategory = static_cast<int>(m_eCurrCategory);
    // Button 0 steps back and button 1 steps forward. Another button leaves the category as it is,
    // and the page is simply requested again.
    if (vButton == At(m_vCategoryBUTTONs, 0)) {
        --iCategory;
    } else if (vButton == At(m_vCategoryBUTTONs, 1)) {
        ++iCategory;
    }
    // The pages form a ring: back from TerritoryResult gives -1 and becomes 2, forward from
    // WeeklyPersonal gives 3 and becomes 0.
    if (iCategory < 0) {
        iCategory = kCategoryCount - 1;
    } else if (iCategory >= kCategoryCount) {
        iCategory = 0;
    }
    m_eCurrCategory = static_cast<JQ_GuildWarResultCategoryType>(iCategory);
    DoChangeViewByCategory();
    DoRequestResultByCategory();
}

void JQ_GuildWarResultCtrl::OnClosePopup()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnCloseGuildWarPopupCTRL();
    }
}

// Returns true only when this call hid the information popup, so a caller can tell whether there
// was anything to close; a missing or already hidden popup gives false.
bool JQ_GuildWarResultCtrl::OnCloseGuildInformationCTRL()
{
    auto vInfo = m_vGuildInfoCTRL.TryLock();
    if (!vInfo || !vInfo->GetObject()->IsActiveSelf()) {
        return false;
    }
    vInfo->GetObject()->SetActive(false);
    return true;
}

std::pair<engine::DateTime, engine::DateTime>
JQ_GuildWarResultCtrl::PlunderWindow(engine::DateTime dtServerNow, engine::DateTime dtDeviceNow,
                                     int iStartSeconds, int iDuration)
{
    // The start is counted from midnight of the server's day, not the device's, as the two dates
    // can differ. With iStartSeconds 72000 it is 20:00 server time.
    const auto dtStart = dtServerNow.Date().AddSeconds(iStartSeconds);
    // The server's clock reaches the client in whole seconds and late by the trip, so
    // the clocks of one moment differ by a little: the offset is counted in the whole
    // minutes the window shows.
    const auto tsOffset =
        engine::TimeSpan::FromMinutes(std::round((dtDeviceNow - dtServerNow).TotalMinutes()));
    auto dtShown = dtStart + tsOffset;
    // Once today's window is over, the next one is tomorrow's.
    if (dtServerNow > dtStart && dtServerNow >= dtStart.AddSeconds(iDuration)) {
        dtShown = dtShown.AddDays(1);
    }
    return {dtShown, dtShown.AddSeconds(iDuration)};
}

void JQ_GuildWarResultCtrl::ResetStartTime()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vSchedule = vUI ? vUI->GetBattleScheduleByType(JQ_BattleScheduleType::plunder) : nullptr;
    // The schedule supplies the hours and the account the server clock; if either is missing the
    // label keeps its present text.
    if (!vSchedule || !vAccount) {
        return;
    }
    const auto [dtStart, dtEnd] = PlunderWindow(vAccount->GetServerDateNow(), engine::DateTime::Now(),
                                                vSchedule->m_iStart, vSchedule->m_iDuration);
    ResetFormatKEY(m_vPlunderStartTimeLabel, "text_key_plunder_progress_time",
                   {dtStart.ToString("HH:mm"), dtEnd.ToString("HH:mm")});
}
