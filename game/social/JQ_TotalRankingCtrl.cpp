/*
 * Runs the ranking window from a main category, one sub-category index per main category and a
 * page number. A change to any of these ends in ResetRankList, which starts the matching server
 * request. The guild reply comes back through a callback to ResetGuildRankInfo, while character
 * and equipment pages are delivered to RankCharacterResult and RankEquipmentResult. Each result
 * restarts the countdown that OnFrame shows, fills the player's own row and rebuilds the list rows
 * from a prefab. The tab popup at the end feeds its pick back through ChangeCategoryTab.
 */
#include "game/social/JQ_TotalRankingCtrl.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/social/JQ_TotalRankingItemCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_TotalRankingCtrl,
    FIELD(m_vMainCategoryLabel), FIELD(m_vSubCategoryLabel), FIELD(m_vRankingRefreshTimerLabel),
    FIELD(m_vPageChangeButtons), FIELD(m_vMainCategoryChangeButtons), FIELD(m_vSubCategoryBtn),
    FIELD(m_vSubCategoryClassList), FIELD(m_vSubCategoryEquipmentList), FIELD(m_vSubCategoryClassITEMs),
    FIELD(m_vSubCategoryEquipmentITEMs), FIELD(m_vMyRankInfo), FIELD(m_vRankingPanel),
    FIELD(m_vRankingScrollView), FIELD(m_vRankingGrid), FIELD(m_vEmptyNote),
    METHOD(OnChangeMainCategory), METHOD(OnSubCategoryOnOff), METHOD(OnSubCategoryItemSelect),
    METHOD(OnChangePage), METHOD(OnClickCategoryTab), METHOD(OnCloseRanking), METHOD(ResetGuildRankInfo))

ENGINE_DESCRIBE(JQ_SelectRankingTabCtrl, FIELD(m_vScrollView), FIELD(m_vGrid), METHOD(OnClickTab))
// clang-format on

namespace {

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kRefreshFormat = "text_key_ui_ranking_refresh_time_format2";

int Index(JQ_TotalRankMainCategory eCategory)
{
    return static_cast<int>(eCategory);
}

} // namespace

// Fills the label key tables. Their order matters: a main or sub-category index is used directly
// as the position in its table.
JQ_TotalRankingCtrl::JQ_TotalRankingCtrl()
    : m_strMainCategotyKEYs{"text_key_ui_ranking_main_category_01", "text_key_ui_ranking_main_category_02",
                            "text_key_ui_lobby_guild"},
      m_strSubCategotyClassKEYs{
          "text_key_ui_ranking_item_category_11", "text_key_ui_ranking_item_category_12",
          "text_key_ui_ranking_item_category_13", "text_key_ui_ranking_item_category_14"}
{
    for (int i = 1; i <= SUB_CATEGORY_EQUIPMENT_COUNT; ++i) {
        // The number is padded to two digits, so 9 gives a key ending in 09 and 10 one ending in
        // 10. The class keys carry on from there with 11 to 14.
        m_strSubCategotyEquipmentKEYs.push_back(std::string("text_key_ui_ranking_item_category_") +
                                                (i < 10 ? "0" : "") + std::to_string(i));
    }
}

int JQ_TotalRankingCtrl::a_iSubCategory(JQ_TotalRankMainCategory eCategory) const
{
    const int i = Index(eCategory);
    // An index outside the array reads as 0, the first sub-category. The guild slot exists but
    // stays 0, since nothing here selects a sub-category for guilds.
    return i >= 0 && i < MAIN_CATEGORY_COUNT ? m_iSubCategoryIndex[i] : 0;
}

// Returns a reference into m_iSubCategoryIndex, so OnSubCategoryItemSelect can write the new
// choice through it. The clamp keeps the reference inside the array for any category value.
int& JQ_TotalRankingCtrl::CurrentSubCategory()
{
    return m_iSubCategoryIndex[std::clamp(Index(m_eMainCategoryIndex), 0, MAIN_CATEGORY_COUNT - 1)];
}

// Null means that the category has no sub-categories, as with guilds; callers test for it before
// using the list.
const std::vector<Ref<engine::Object>>* JQ_TotalRankingCtrl::CurrentSubCategoryITEMs() const
{
    switch (m_eMainCategoryIndex) {
    case JQ_TotalRankMainCategory::Character:
        return &m_vSubCategoryClassITEMs;
    case JQ_TotalRankMainCategory::Equipment:
        return &m_vSubCategoryEquipmentITEMs;
    default:
        return nullptr;
    }
}

// ---- Opening and categories ----

void JQ_TotalRankingCtrl::InitRanking()
{
    // The state is reset before any label or request reads it. ResetSubCategoryList in particular
    // relies on sub-category index 0, see there.
    m_eMainCategoryIndex = JQ_TotalRankMainCategory::Character;
    m_iSubCategoryIndex = {};
    m_iCurrentPage = 0;
    SetActive(m_vSubCategoryClassList, false);
    SetActive(m_vSubCategoryEquipmentList, false);
    ResetMainCategoryLabel();
    ResetSubCategoryLabel();
    ResetSubCategoryList();
    ResetRankList();
}

// Returns to the first page and first sub-category and folds both lists. It leaves the main
// category alone, so its callers may set that before or after.
void JQ_TotalRankingCtrl::ResetBrowsing()
{
    SetActive(m_vSubCategoryClassList, false);
    SetActive(m_vSubCategoryEquipmentList, false);
    m_iSubCategoryIndex[Index(JQ_TotalRankMainCategory::Character)] = 0;
    m_iSubCategoryIndex[Index(JQ_TotalRankMainCategory::Equipment)] = 0;
    m_iCurrentPage = 0;
}

// Brings the window in line with m_eMainCategoryIndex. Callers run ResetBrowsing first, so that
// the request at the end asks for the first page and not for a page number left from the previous
// category.
void JQ_TotalRankingCtrl::ShowMainCategory()
{
    // Guilds have no sub-categories, so the button is hidden and its label and list are left
    // untouched.
    if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Guild) {
        SetActive(m_vSubCategoryBtn, false);
    } else {
        SetActive(m_vSubCategoryBtn, true);
        ResetSubCategoryLabel();
        ResetSubCategoryList();
    }
    ResetMainCategoryLabel();
    ResetRankList();
}

// Steps through the main categories with the first button going back and the second going forward.
// Any other object keeps the category but still returns to the first page and reloads.
void JQ_TotalRankingCtrl::OnChangeMainCategory(Ref<engine::Object> vButton)
{
    ResetBrowsing();
    int iCategory = Index(m_eMainCategoryIndex);
    if (m_vMainCategoryChangeButtons.size() > 0 && vButton == m_vMainCategoryChangeButtons[0]) {
        --iCategory;
    } else if (m_vMainCategoryChangeButtons.size() > 1 && vButton == m_vMainCategoryChangeButtons[1]) {
        ++iCategory;
    }
    // The ends wrap around: back from Character gives -1 and becomes Guild, and forward from Guild
    // gives 3 and becomes Character.
    if (iCategory < 0) {
        iCategory = Index(JQ_TotalRankMainCategory::Guild);
    } else if (iCategory > Index(JQ_TotalRankMainCategory::Guild)) {
        iCategory = Index(JQ_TotalRankMainCategory::Character);
    }
    m_eMainCategoryIndex = static_cast<JQ_TotalRankMainCategory>(iCategory);
    ShowMainCategory();
}

void JQ_TotalRankingCtrl::ChangeCategoryTab(JQ_TotalRankMainCategory eType)
{
    // Picking the tab already shown must not reset the page and sub-category the player is looking
    // at.
    if (eType == m_eMainCategoryIndex) {
        return;
    }
    m_eMainCategoryIndex = eType;
    ResetBrowsing();
    ShowMainCategory();
}

void JQ_TotalRankingCtrl::ResetMainCategoryLabel()
{
    const int i = Index(m_eMainCategoryIndex);
    if (i >= 0 && i < static_cast<int>(m_strMainCategotyKEYs.size())) {
        ResetFormatKEY(m_vMainCategoryLabel, kValueFormat,
                       {engine::Localization::Get(m_strMainCategotyKEYs[static_cast<std::size_t>(i)])});
    }
}

void JQ_TotalRankingCtrl::ResetSubCategoryLabel()
{
    const std::vector<std::string>* vKEYs = nullptr;
    if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Character) {
        vKEYs = &m_strSubCategotyClassKEYs;
    } else if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Equipment) {
        vKEYs = &m_strSubCategotyEquipmentKEYs;
    }
    const int iSub = a_iSubCategory(m_eMainCategoryIndex);
    // For guilds there is no key table, so the label keeps its old text; ShowMainCategory has
    // hidden the button by then.
    if (vKEYs && iSub >= 0 && iSub < static_cast<int>(vKEYs->size())) {
        ResetFormatKEY(m_vSubCategoryLabel, kValueFormat,
                       {engine::Localization::Get((*vKEYs)[static_cast<std::size_t>(iSub)])});
    }
}

void JQ_TotalRankingCtrl::ResetSubCategoryList()
{
    const auto* vITEMs = CurrentSubCategoryITEMs();
    if (!vITEMs || vITEMs->empty() || !vITEMs->front()) {
        return;
    }
    // Runs the first entry's taps, as if it had been chosen, so its mark follows.
    if (auto vTrigger = vITEMs->front()->GetComponent<engine::ClickTrigger>()) {
        // If a tap leads to OnSubCategoryItemSelect, that method returns early because index 0 is
        // already selected. The page is then loaded once, by the caller's own ResetRankList, and
        // not twice.
        for (const auto& vClick : vTrigger->OnClickList()) {
            if (vClick) {
                vClick->Invoke();
            }
        }
    }
}

// Opens or folds the list of the current category and hides the other one, so the two are not open
// together. Under Guild it does nothing.
void JQ_TotalRankingCtrl::OnSubCategoryOnOff()
{
    auto Toggle = [](const Ref<engine::Object>& vList) {
        if (vList) {
            vList->SetActive(!vList->IsActiveSelf());
        }
    };
    if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Equipment) {
        SetActive(m_vSubCategoryClassList, false);
        Toggle(m_vSubCategoryEquipmentList);
    } else if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Character) {
        SetActive(m_vSubCategoryEquipmentList, false);
        Toggle(m_vSubCategoryClassList);
    }
}

void JQ_TotalRankingCtrl::OnSubCategoryItemSelect(Ref<engine::Object> vSelectITEM)
{
    const auto* vITEMs = CurrentSubCategoryITEMs();
    if (!vITEMs || !vSelectITEM) {
        return;
    }
    // A reference, not a copy: the assignment further down changes the stored index of the current
    // category.
    int& iSub = CurrentSubCategory();
    // The bounds test comes first because the index is used to read the list. Choosing the
    // selected entry again returns here without a reload.
    if (iSub >= 0 && iSub < static_cast<int>(vITEMs->size()) &&
        (*vITEMs)[static_cast<std::size_t>(iSub)] == vSelectITEM) {
        return;
    }
    const auto vFound = std::find(vITEMs->begin(), vITEMs->end(), vSelectITEM);
    if (vFound != vITEMs->end()) {
        iSub = static_cast<int>(vFound - vITEMs->begin());
    }
    // Page numbers belong to one sub-category's ranking, so a new choice starts from the first
    // page.
    m_iCurrentPage = 0;
    ResetSubCategoryLabel();
    ResetRankList();
}

void JQ_TotalRankingCtrl::OnClickCategoryTab(Ref<engine::Object> vBtn)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vBtn || !vUI) {
        return;
    }
    auto vPopup = vUI->AddDynamicUI(m_strSelectTabUI, vBtn, {});
    // A popup without the tab component could not pass on a pick, so it is removed at once.
    if (vPopup && !vPopup->GetComponent<JQ_SelectRankingTabCtrl>()) {
        vUI->DestroyUI(vPopup);
    }
}

void JQ_TotalRankingCtrl::OnCloseRanking()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->OnCloseTotalRanking();
    }
}

// ---- Paging and loading ----

void JQ_TotalRankingCtrl::RankBox(const std::string& strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {},
                        true);
    }
}

// Uses the number of rows in the grid to judge whether another page can follow, as no total is
// kept here. A page of 12 rows is the last one, while a full page of 20 may have a successor.
void JQ_TotalRankingCtrl::OnChangePage(Ref<engine::Object> vButton)
{
    const auto vGrid = m_vRankingGrid.TryLock();
    const int iRows = vGrid ? static_cast<int>(vGrid->GetObject()->Children().size()) : 0;
    const bool bPrevious = m_vPageChangeButtons.size() > 0 && vButton && vButton == m_vPageChangeButtons[0];
    const bool bNext = m_vPageChangeButtons.size() > 1 && vButton && vButton == m_vPageChangeButtons[1];
    if (bPrevious) {
        if (m_iCurrentPage >= 1) {
            --m_iCurrentPage;
            ResetRankList();
        } else {
            RankBox("text_key_ui_rank_first_page");
        }
        return;
    }
    // With exactly 40 entries the second page is full, so Next still loads a third one. That page
    // comes back empty and shows the note, and pressing Next there finds 0 rows and stops here.
    if (bNext && iRows < MAXIMUM_ITEM_COUNT) {
        RankBox("text_key_ui_rank_last_page");
        return;
    }
    if (bNext && iRows == MAXIMUM_ITEM_COUNT) {
        ++m_iCurrentPage;
    }
    // Reached after moving forward, and also for a button that is neither of the two, which simply
    // reloads the current page.
    ResetRankList();
}

// Requests the page for the current category, sub-category and page number. Old rows stay until a
// result replaces them. Only the guild call is handed a callback here.
void JQ_TotalRankingCtrl::ResetRankList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    const int iSub = a_iSubCategory(m_eMainCategoryIndex);
    switch (m_eMainCategoryIndex) {
    case JQ_TotalRankMainCategory::Guild:
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_RANK(
            m_iCurrentPage,
            ENGINE_CALLBACK(SelfAs<JQ_TotalRankingCtrl>(), JQ_TotalRankingCtrl, ResetGuildRankInfo)));
        break;
    case JQ_TotalRankMainCategory::Equipment: {
        auto vChar = vAccount->GetCharacterDB();
        if (!vChar) {
            return;
        }
        // The sub-category index doubles as the equipment part, so the entries must keep the order
        // of JQ_EquipPart. An empty slot is sent as item id 0.
        auto vItem = vChar->GetGearItem(static_cast<JQ_EquipPart>(iSub));
        StartRoutine(vAccount->DoAPI_RANKING_EQUIPMENT(vChar->a_lSerialNO(), vItem ? vItem->a_lGUID() : 0,
                                                       static_cast<std::uint8_t>(iSub), m_iCurrentPage));
        break;
    }
    case JQ_TotalRankMainCategory::Character: {
        // Index 0 uses the account's current character. The others are one above the character
        // index, so sub-category 3 looks up character 2. If there is none, no request is started.
        auto vChar = iSub == 0 ? vAccount->GetCharacterDB()
                               : vAccount->GetCharacterDB(static_cast<std::uint8_t>(iSub - 1));
        if (!vChar) {
            return;
        }
        StartRoutine(vAccount->DoAPI_RANKING_CHARACTER(vChar->a_lSerialNO(), static_cast<std::uint8_t>(iSub),
                                                       m_iCurrentPage));
        break;
    }
    default:
        break;
    }
}

void JQ_TotalRankingCtrl::TryResetGuildRanking()
{
    // The page number belongs to the category shown, so it may be used for a guild request only
    // while guilds are on screen.
    if (m_eMainCategoryIndex != JQ_TotalRankMainCategory::Guild) {
        return;
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_RANK(
            m_iCurrentPage,
            ENGINE_CALLBACK(SelfAs<JQ_TotalRankingCtrl>(), JQ_TotalRankingCtrl, ResetGuildRankInfo)));
    }
}

// ---- Countdown ----

void JQ_TotalRankingCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // Counts down by the frame time and stops at 0, so the label never shows a negative time. It
    // runs even when the label is missing, which keeps a_fRankingRefreshTime correct.
    if (m_fRankingRefreshTime > 0.0f) {
        m_fRankingRefreshTime = std::max(0.0f, m_fRankingRefreshTime - engine::Time::Delta());
    }
    if (!m_vRankingRefreshTimerLabel || !m_bRefreshTimeKnown) {
        return;
    }
    // Whole days are dropped: the refresh is at most an hour away.
    const auto iTotal = static_cast<std::int64_t>(m_fRankingRefreshTime);
    // The fraction has already been cut off: 3725.9 seconds become 3725, shown as 1 hour, 2
    // minutes and 5 seconds.
    const int iHours = static_cast<int>(iTotal / 3600 % 24);
    const int iMinutes = static_cast<int>(iTotal / 60 % 60);
    const int iSeconds = static_cast<int>(iTotal % 60);
    ResetFormatKEY(m_vRankingRefreshTimerLabel, kRefreshFormat, {iHours, iMinutes, iSeconds});
}

// ---- Results ----

void JQ_TotalRankingCtrl::RankCharacterResult(tagRANKINGINFO vMyRankInfo, float fRefreshTime,
                                              std::vector<tagRANKINGINFO> vRankList)
{
    m_fRankingRefreshTime = fRefreshTime;
    m_bRefreshTimeKnown = true;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Rank 0 is treated as an own entry without a ranking, so its class and experience are filled
    // in from the local character data. The entry was passed by value, so this changes only the
    // local copy.
    if (vMyRankInfo.m_iRanking == 0 && vAccount) {
        int iClass = a_iSubCategory(JQ_TotalRankMainCategory::Character);
        if (iClass == 0) {
            // Class numbers start at 1 and slots at 0. With the first sub-category shown and slot
            // 2 in use the class becomes 3, and the lookup below subtracts 1 again to reach slot
            // 2.
            iClass = vAccount->a_btSlotIndex() + 1;
        }
        vMyRankInfo.m_btClassID = static_cast<std::uint8_t>(iClass);
        auto vChar = vAccount->GetCharacterDB(static_cast<std::uint8_t>(iClass - 1));
        vMyRankInfo.m_lEXP = vChar ? vChar->a_lEXP() : 0;
    }
    ResetMyRankRow(vMyRankInfo);
    ResetRankingList(vRankList);
}

void JQ_TotalRankingCtrl::RankEquipmentResult(tagRANKINGINFO vMyRankInfo, float fRefreshTime,
                                              std::vector<tagRANKINGINFO> vRankList)
{
    m_fRankingRefreshTime = fRefreshTime;
    m_bRefreshTimeKnown = true;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // The own row needs the character's gear, so without a character the list stays as it is; the
    // countdown has been updated by then.
    if (!vChar) {
        return;
    }
    const int iPart = a_iSubCategory(JQ_TotalRankMainCategory::Equipment);
    // The own entry takes its item from the gear the character wears now in the part being shown;
    // an empty slot gives a row without an item.
    vMyRankInfo.m_vGearITEM = vChar->GetGearItem(static_cast<JQ_EquipPart>(iPart));
    ResetMyRankRow(vMyRankInfo);
    ResetRankingList(vRankList);
}

void JQ_TotalRankingCtrl::ResetMyRankRow(const tagRANKINGINFO& vINFO)
{
    auto vRow = m_vMyRankInfo.TryLock();
    if (!vRow) {
        return;
    }
    // The own row stands hidden until the first reply fills it.
    vRow->GetObject()->SetActive(true);
    // Guild is absent here on purpose: ResetGuildRankInfo fills the own row itself from a
    // different data type.
    if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Equipment) {
        vRow->ResetEquipmentRankInfo(vINFO);
    } else if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Character) {
        vRow->ResetCharacterRankInfo(vINFO);
    }
}

// Empties the list before a new page is built. Without this, the new rows would be added below the
// old ones.
void JQ_TotalRankingCtrl::ClearRankingPanel()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (auto vGrid = m_vRankingGrid.TryLock(); vGrid && vUI) {
        for (const auto& vChild : vGrid->GetObject()->Children()) {
            vUI->DestroyUI(vChild);
        }
    }
    // Scroll position and clip offset go back to zero together, so a new page opens at its start
    // and not where the last one was left.
    if (auto vScroll = m_vRankingScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vRankingPanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
}

void JQ_TotalRankingCtrl::RepositionRankingList(engine::Grid& vGrid)
{
    vGrid.Reposition();
}

void JQ_TotalRankingCtrl::ShowPageState(bool bEmpty)
{
    SetActive(m_vEmptyNote, bEmpty);
}

// Replaces the list with one page. The old rows go first, then the empty note is set, and only
// then are rows added, so an empty page ends with the note alone.
void JQ_TotalRankingCtrl::ResetRankingList(const std::vector<tagRANKINGINFO>& vRankList)
{
    ClearRankingPanel();
    ShowPageState(vRankList.empty());
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vRankingGrid.TryLock();
    if (vRankList.empty() || !vUI || !vGrid) {
        return;
    }
    for (const auto& vINFO : vRankList) {
        auto vRow = vUI->AddDynamicUI(m_strRankingItemUI, vGrid->GetObject(), {});
        auto vItem = vRow ? vRow->GetComponent<JQ_TotalRankingItemCtrl>() : nullptr;
        // A row without the item component cannot be filled, so it is removed and the remaining
        // entries are still shown.
        if (!vItem) {
            if (vRow) {
                vUI->DestroyUI(vRow);
            }
            continue;
        }
        if (m_eMainCategoryIndex == JQ_TotalRankMainCategory::Equipment) {
            vItem->ResetEquipmentRankInfo(vINFO);
        } else {
            vItem->ResetCharacterRankInfo(vINFO);
        }
    }
    // One layout pass after the loop is enough, since it needs all the rows in place.
    RepositionRankingList(*vGrid);
}

// Shows a guild ranking page. The server's figures for the player's guild are packed into a
// JQ_GuildRankingDATA, so that the own row and the list rows go through the same
// ResetGuildRankInfo of the row component.
void JQ_TotalRankingCtrl::ResetGuildRankInfo(std::vector<Shared<JQ_GuildRankingDATA>> vRankDATA,
                                             int iGuildRank, int iGuildHonor, int iMyHonor, int iSecond,
                                             int iMemberCount)
{
    m_fRankingRefreshTime = static_cast<float>(iSecond);
    m_bRefreshTimeKnown = true;
    ClearRankingPanel();
    ShowPageState(vRankDATA.empty());
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // As a conditional with nullptr this yields a separate value, which the const reference keeps
    // alive while the symbol and name are read.
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    auto vMyGuild = Shared<JQ_GuildRankingDATA>::Make();
    vMyGuild->a_iRank(iGuildRank);
    vMyGuild->a_iMemberCount(iMemberCount);
    vMyGuild->a_iGuildHonor(iGuildHonor);
    // A player without a guild gets symbol -1 and an empty name, so the own row can still be
    // filled.
    vMyGuild->a_iSymbolID(vGuild ? vGuild->a_iSymbolID() : -1);
    vMyGuild->a_strGuildName(vGuild ? vGuild->a_strGuildName() : std::string());
    // Done before the window and grid are checked, so the own row is refreshed even when the list
    // cannot be built.
    if (auto vRow = m_vMyRankInfo.TryLock()) {
        vRow->GetObject()->SetActive(true);
        // The flag separates the own row from the list rows, which pass false and 0 in place of
        // the player's honor.
        vRow->ResetGuildRankInfo(vMyGuild, true, iMyHonor);
    }
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vRankingGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    for (const auto& vDATA : vRankDATA) {
        auto vRow = vUI->AddDynamicUI(m_strRankingItemUI, vGrid->GetObject(), {});
        auto vItem = vRow ? vRow->GetComponent<JQ_TotalRankingItemCtrl>() : nullptr;
        if (!vItem) {
            if (vRow) {
                vUI->DestroyUI(vRow);
            }
            continue;
        }
        vItem->ResetGuildRankInfo(vDATA, false, 0);
    }
    RepositionRankingList(*vGrid);
}

// ---- Tab popup ----

void JQ_SelectRankingTabCtrl::OnClickTab(Ref<JQ_IndexCtrl> vCtrl)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    // Returns before the popup is destroyed, so a tap without an index component leaves the menu
    // open.
    if (!vCtrl || !vUI) {
        return;
    }
    const int iIndex = vCtrl->a_iIndex();
    auto vWindow = vUI->a_vTotalRankingCTRL().TryLock();
    // The index comes from the tab object, so its range is checked before it is cast to a
    // category: 0 to 2 pass. An index outside that range changes nothing, but the popup still
    // closes.
    if (vWindow && iIndex >= 0 && iIndex < JQ_TotalRankingCtrl::MAIN_CATEGORY_COUNT) {
        vWindow->ChangeCategoryTab(static_cast<JQ_TotalRankMainCategory>(iIndex));
    }
    // The tab list is a one-pick menu.
    vUI->DestroyUI(GetObject());
}
