/*
 * Runs the daily dungeon window, where the player picks a difficulty, an element and a reward rate
 * and then enters. The choices live in member fields, and each change reruns a chain of updates:
 * the stage is found first, then the element and reward that follow from it, then the cost and the
 * grades. Later steps read what earlier ones stored, so their order matters. Entering checks the
 * required stage and the price, asks if something is to be paid, and sends the start call through
 * the account; the reply loads the scene.
 */
#include "game/hub/JQ_DayDungeonCtrl.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_DayliShopData.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

// StartInsert and OnLoadScene are also named as strings where event delegates are created, so
// renaming either one means changing those strings too.
ENGINE_DESCRIBE(JQ_DayDungeonCtrl, FIELD(m_vMyGradeLabel), FIELD(m_vCurrentGradeLabel),
                FIELD(m_vCurrentDayOfWeekLabel), FIELD(m_vSelectBossNameLabel),
                FIELD(m_vSelectBossExplainLabel), FIELD(m_strFireBossExplainKEYs),
                FIELD(m_strIceBossExplainKEYs), FIELD(m_strThunderBossExplainKEYs),
                FIELD(m_strPoisonBossExplainKEYs), FIELD(m_strDarkBossExplainKEYs), FIELD(m_vNextButton),
                FIELD(m_vInsertButton), FIELD(m_vBossSprite), FIELD(m_vSelectElementLabel),
                FIELD(m_vSelectMagnificationLabel), FIELD(m_vSelectElementPopup),
                FIELD(m_vSelectMagnification_Popup), FIELD(m_vSelectStageLevelEnable),
                FIELD(m_vSelectStageLevelDisable), FIELD(m_vRewardItemSprite), FIELD(m_vRewardItemLabel),
                FIELD(m_vRewardMagnificationLabel), FIELD(m_vInsertCostLabel), FIELD(m_vInsertZiro),
                FIELD(m_vInsertKey), FIELD(m_vRateZiroCount), FIELD(m_vElementZiroCount),
                FIELD(m_vElementZiroSprite), FIELD(m_vElementKeySprite), FIELD(m_vHottimeCtrl),
                METHOD(SelectStageLevel_Easy), METHOD(SelectStageLevel_Normal),
                METHOD(SelectStageLevel_Difficult), METHOD(SelectElement_Button), METHOD(SelectElement_Fire),
                METHOD(SelectElement_Ice), METHOD(SelectElement_Thunder), METHOD(SelectElement_Poison),
                METHOD(SelectElement_Dark), METHOD(SelectMagnification_Button), METHOD(SelectMagnification),
                METHOD(OnClick_BossExplain), METHOD(OnClick_DayilInfo), METHOD(OnClick_InsertDungeon),
                METHOD(StartInsert), METHOD(Tutorial_startDaily), METHOD(OnLoadScene), METHOD(OnClickExit))

namespace {

// The first ids of each element's three stages.
constexpr int kFirstStageID = 3010100;
// Distance between the id blocks of two elements. The first element has 3010100 to 3010102, the
// second 3010200 to 3010202, and the fifth ends at 3010502.
constexpr int kElementStep = 100;
constexpr int kDifficultyCount = 3;
// Clearing these stages raises the window's first difficulty.
constexpr int kHardUnlockStage = 41200;
constexpr int kNormalUnlockStage = 21200;
// The magnification picker shows the surcharges of rates 2 to 10.
constexpr int kLastRateLabel = 9;

// What the window shows for one element: localization keys for the boss and element names, and the
// boss picture.
struct ElementLook {
    JQ_ShopGoodsType eGoods;
    const char* strBossKEY;
    const char* strElementKEY;
    const char* strBossSprite;
};

// The position in this table is the element number used throughout. It has to match the values of
// JQ_ElementType and the order of the upgrade stones in JQ_ShopGoodsType, because the code
// converts between them by cast or by offset.
constexpr std::array<ElementLook, 5> kElements{{
    {JQ_ShopGoodsType::UpgradeStone_fire, "text_key_stage_fire_king", "text_key_element_fire",
     "mission_icon_9-5"},
    {JQ_ShopGoodsType::UpgradeStone_ice, "text_key_stage_ice_king", "text_key_element_ice",
     "mission_icon_9-6"},
    {JQ_ShopGoodsType::UpgradeStone_thunder, "text_key_stage_thunder_king", "text_key_element_thunder",
     "mission_icon_9-2"},
    {JQ_ShopGoodsType::UpgradeStone_poison, "text_key_stage_poison_king", "text_key_element_poison",
     "mission_icon_9-3"},
    {JQ_ShopGoodsType::UpgradeStone_dark, "text_key_stage_dark_king", "text_key_element_dark",
     "mission_icon_9-4"},
}};

// Relies on the five upgrade stones having consecutive goods numbers that begin with fire: element
// 2 becomes the fire number plus 2, the thunder stone.
int GoodsOfElement(int iElement)
{
    return static_cast<int>(JQ_ShopGoodsType::UpgradeStone_fire) + iElement;
}

// The reverse of GoodsOfElement. The range is not checked: goods that are not one of the five
// stones give a number outside 0 to 4.
int ElementOfGoods(JQ_ShopGoodsType eGoods)
{
    return static_cast<int>(eGoods) - static_cast<int>(JQ_ShopGoodsType::UpgradeStone_fire);
}

// Results below Count are the ones that stand for a finished stage; a missing record counts as not
// cleared.
bool IsCleared(const Shared<JQ_StageDB>& vRecord)
{
    return vRecord && static_cast<int>(vRecord->a_eResult()) < static_cast<int>(JQ_StageResult::Count);
}

// The address itself is a localized text, so each language can lead to its own page.
void OpenExplanation(const char* strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenURL(engine::Localization::Get(strKEY), {});
    }
}

} // namespace

// Sunday comes first because Init indexes this list with the number that DayOfWeek gives.
JQ_DayDungeonCtrl::JQ_DayDungeonCtrl()
    : m_vDayOfWeekKey{"text_key_Sunday",   "text_key_Monday", "text_key_Tuesday", "text_key_Wednesday",
                      "text_key_Thursday", "text_key_Friday", "text_key_Saturday"}
{
}

void JQ_DayDungeonCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && m_vHottimeCtrl) {
        vUI->AddHotTimeCtrl(m_vHottimeCtrl);
    }
}

// ---- Opening ----

void JQ_DayDungeonCtrl::Init(Shared<Callback> vCloseFunc)
{
    // The window is hidden on exit, not destroyed, so each opening has to put the choices back to
    // their start values. The steps below build on one another: difficulty, rate and stage list
    // must be in place before GetStageList and the updates run.
    m_iCurrentSelectExplainBoss = 0;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_vUICamera()) {
        vUI->a_vUICamera()->SetEnabled(true);
    }
    m_vCloseFunc = std::move(vCloseFunc);
    SetActive(m_vNextButton, true);

    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The server's date decides the day, since the element of the day follows the server as well;
    // UTC stands in only when there is no account.
    const auto dtToday = vAccount ? vAccount->GetServerDateNow() : engine::DateTime::UtcNow();
    m_iCurrentDayOfWeek = static_cast<int>(dtToday.DayOfWeek());
    const std::string& strDayKEY = m_vDayOfWeekKey[static_cast<std::size_t>(m_iCurrentDayOfWeek)];
    if (engine::Localization::Exists(strDayKEY) && m_vCurrentDayOfWeekLabel) {
        ResetLocalizeKEY(m_vCurrentDayOfWeekLabel->GetObject()->GetOrAddComponent<engine::Localize>(),
                         strDayKEY);
    } else {
        ResetFormatKEY(m_vCurrentDayOfWeekLabel, strDayKEY, {});
    }

    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (vCharDB) {
        JQ_Difficulty eLevel = JQ_Difficulty::easy;
        // The later stage is tested first, so a player who has cleared both starts on hard. This
        // only sets the starting choice; the difficulty buttons accept any level.
        if (IsCleared(vCharDB->GetStageDB(kHardUnlockStage))) {
            eLevel = JQ_Difficulty::hard;
        } else if (IsCleared(vCharDB->GetStageDB(kNormalUnlockStage))) {
            eLevel = JQ_Difficulty::normal;
        }
        SelectStageLevel(eLevel);
    }

    ResetFormatKEY(m_vSelectMagnificationLabel, "text_key_result_format_magnification", {1});
    m_iCurrentSelectMagnification = 1;

    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr) {
        // Emptied first, or a second opening would list every daily stage twice.
        m_vStageList.clear();
        for (const auto& [iID, vRow] : vTable->GetDIC()) {
            auto vStage = vRow.As<JQ_StageData>();
            if (vStage && vStage->a_eType() == JQ_StageType::daily) {
                m_vStageList.push_back(vStage);
            }
        }
    }
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        const auto& dicShop = vShopMGR->a_dicShop();
        if (dicShop.contains(JQ_ShopTabType::daily_dungeon)) {
            m_vRewardData = dicShop.at(JQ_ShopTabType::daily_dungeon);
        }
    }

    // Today's element follows the server's day at every opening, so that a window kept
    // open across midnight does not offer yesterday's element for a key.
    if (vCharDB) {
        const auto eToday = vCharDB->GetTodayReward();
        m_iCurrentOriginElement = ElementOfGoods(eToday);
        // Needs the difficulty chosen above and the stage list just filled, since it searches that
        // list for both difficulty and goods.
        GetStageList(eToday);
    }
    // UpdateInfo sets the chosen element, UpdateReward the reward row, and UpdateInsertCost reads
    // both, so these three keep this order.
    UpdateInfo();
    UpdateReward();
    UpdateBossExplain();
    UpdateInsertCost();
    StageGradeSetting();
    MyPlayerGradeSetting();
    ResetEvent();

    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Daily);
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // The explanation opens by itself only while its flag is unset; setting and saving the flag
    // keeps it from opening at the next visit. OnClick_DayilInfo opens the same page at any time.
    if (vResMGR && !vResMGR->a_CheckDailyExplanation()) {
        OpenExplanation(m_strInfoKEY);
        vResMGR->a_CheckDailyExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Daily);
    }
}

// ---- The stage shown ----

void JQ_DayDungeonCtrl::GetStageList(JQ_ShopGoodsType eType)
{
    // A stage's a_iAddRewardID holds the number of the upgrade stone it gives, which is how goods
    // lead to a stage. The first match is taken; without one the current stage stays.
    for (const auto& vStage : m_vStageList) {
        if (vStage->a_eDifficulty() == m_eCurrentSelectStageLevel &&
            vStage->a_iAddRewardID() == static_cast<int>(eType)) {
            m_vCurrentStage = vStage;
            break;
        }
    }
    // Derived again after each search, because the boss explanation is chosen by m_eElement and
    // not by the goods.
    m_eElement = GetElement();
}

// Finds the element from the stage id alone. Id 3010301 lies in the block that starts at 3010300,
// so it gives element 2; 3010103 lies past the three difficulties of its block and gives Count.
JQ_ElementType JQ_DayDungeonCtrl::GetElement()
{
    if (!m_vCurrentStage) {
        return JQ_ElementType::Count;
    }
    const int iID = m_vCurrentStage->a_iID();
    for (int iElement = 0; iElement < static_cast<int>(kElements.size()); ++iElement) {
        const int iFirst = kFirstStageID + iElement * kElementStep;
        if (iID >= iFirst && iID < iFirst + kDifficultyCount) {
            return static_cast<JQ_ElementType>(iElement);
        }
    }
    return JQ_ElementType::Count;
}

// Takes the element from the current stage, not from the button that was pressed, so names,
// picture and m_iCurrentSelectElement describe the stage that was found.
void JQ_DayDungeonCtrl::UpdateInfo()
{
    if (!m_vCurrentStage) {
        return;
    }
    const int iElement = m_vCurrentStage->a_iAddRewardID() - GoodsOfElement(0);
    if (iElement < 0 || iElement >= static_cast<int>(kElements.size())) {
        return;
    }
    const auto& vLook = kElements[static_cast<std::size_t>(iElement)];
    ResetFormatKEY(m_vSelectBossNameLabel, vLook.strBossKEY, {});
    ResetFormatKEY(m_vSelectElementLabel, vLook.strElementKEY, {});
    m_iCurrentSelectElement = iElement;
    // With no element of the day known yet, the one shown first is taken as today's; the key rules
    // compare against it.
    if (m_iCurrentOriginElement == -1) {
        m_iCurrentOriginElement = iElement;
    }
    if (m_vBossSprite) {
        m_vBossSprite->SetSpriteName(vLook.strBossSprite);
    }
}

void JQ_DayDungeonCtrl::UpdateReward()
{
    if (!JQ_GlobalChartMGR::CurrentCharacter() || !m_vCurrentStage) {
        return;
    }
    // Only rows sold for ziro are considered, and the row must fit both the stage's goods and the
    // difficulty. The loop does not stop at a match, so the last fitting row counts.
    for (const auto& vEntry : m_vRewardData) {
        const auto& vRow = vEntry ? vEntry->a_vShopData() : nullptr;
        if (vRow && static_cast<int>(vRow->a_eGoodsType()) == m_vCurrentStage->a_iAddRewardID() &&
            vRow->a_btDifficult() == static_cast<std::uint8_t>(m_eCurrentSelectStageLevel) &&
            vRow->a_ePriceType() == JQ_ShopPriceType::ziro) {
            m_vCurrentReward = vRow;
        }
    }
    // Without a reward row for this stage there is nothing to show.
    if (!m_vCurrentReward) {
        return;
    }
    ResetFormatKEY(m_vRewardItemLabel, m_vCurrentReward->a_strName(), {});
    // Both ends grow with the rate: a row of 2 to 5 at rate 3 shows 6 to 15. When the ends are
    // equal, a single count is shown.
    const int iLow = m_vCurrentReward->a_iCountMIN() * m_iCurrentSelectMagnification;
    const int iHigh = m_vCurrentReward->a_iCountMAX() * m_iCurrentSelectMagnification;
    if (iLow == iHigh) {
        ResetFormatKEY(m_vRewardMagnificationLabel, "text_key_format_count", {iLow});
    } else {
        ResetFormatKEY(m_vRewardMagnificationLabel, "text_key_ui_format_min_max", {iLow, iHigh});
    }
    if (m_vRewardItemSprite) {
        m_vRewardItemSprite->SetSpriteName(m_vCurrentReward->a_strIcon());
    }
}

// Returns a pointer to one of the window's own lists, so nothing is copied and it must not outlive
// the window. Null means the current stage belongs to no known element.
const std::vector<std::string>* JQ_DayDungeonCtrl::BossExplainKEYs() const
{
    switch (m_eElement) {
    case JQ_ElementType::Fire:
        return &m_strFireBossExplainKEYs;
    case JQ_ElementType::Ice:
        return &m_strIceBossExplainKEYs;
    case JQ_ElementType::Thunder:
        return &m_strThunderBossExplainKEYs;
    case JQ_ElementType::Poison:
        return &m_strPoisonBossExplainKEYs;
    case JQ_ElementType::Dark:
        return &m_strDarkBossExplainKEYs;
    default:
        return nullptr;
    }
}

// Shows the page at the current index and brings the next button back. Callers set the index to 0
// first; an element without pages leaves the old text.
void JQ_DayDungeonCtrl::UpdateBossExplain()
{
    const auto* vKEYs = BossExplainKEYs();
    if (vKEYs && m_iCurrentSelectExplainBoss >= 0 &&
        static_cast<std::size_t>(m_iCurrentSelectExplainBoss) < vKEYs->size()) {
        ResetFormatKEY(
            m_vSelectBossExplainLabel, "text_key_ui_format_val",
            {engine::Localization::Get((*vKEYs)[static_cast<std::size_t>(m_iCurrentSelectExplainBoss)])});
    }
    SetActive(m_vNextButton, true);
}

void JQ_DayDungeonCtrl::OnClick_BossExplain()
{
    const auto* vKEYs = BossExplainKEYs();
    // A hidden next button marks the last page, so further clicks are ignored until the button is
    // shown again.
    if (!m_vNextButton || !m_vNextButton->IsActiveSelf() || !vKEYs || vKEYs->empty()) {
        return;
    }
    const int iLast = static_cast<int>(vKEYs->size()) - 1;
    // Held at the last page. With three pages the clicks go to 1 and then 2, where the button
    // disappears; with a single page the first click stays at 0 and hides it.
    m_iCurrentSelectExplainBoss = std::min(m_iCurrentSelectExplainBoss + 1, iLast);
    if (m_iCurrentSelectExplainBoss >= iLast) {
        m_vNextButton->SetActive(false);
    }
    ResetFormatKEY(
        m_vSelectBossExplainLabel, "text_key_ui_format_val",
        {engine::Localization::Get((*vKEYs)[static_cast<std::size_t>(m_iCurrentSelectExplainBoss)])});
}

bool JQ_DayDungeonCtrl::HasDayKey() const
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount && vAccount->GetResources(JQ_ResourceType::daily_key) > 0;
}

// Works out what the entry costs and shows it. The sum has two parts: a surcharge for difficulty
// and rate, kept in m_iNeedZiroCount for the entry check, and the price of the reward row.
void JQ_DayDungeonCtrl::UpdateInsertCost()
{
    if (!JQ_GlobalChartMGR::CurrentCharacter()) {
        return;
    }
    // A key pays only for today's element at rate 1. Raising the rate to 2 or picking another
    // element switches the display to ziro, even with keys in hand.
    const bool bKeyPath = HasDayKey() && m_iCurrentSelectMagnification == 1 &&
                          m_iCurrentSelectElement == m_iCurrentOriginElement;
    if (bKeyPath) {
        m_iNeedZiroCount = 0;
        ResetFormatKEY(m_vInsertCostLabel, "text_key_ui_format_magnification_val", {1});
    } else {
        if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
            for (const auto& vCost : vShopMGR->a_vDayliShopData()) {
                if (vCost &&
                    vCost->a_btDifficulty() == static_cast<std::uint8_t>(m_eCurrentSelectStageLevel) &&
                    vCost->a_iRate() == m_iCurrentSelectMagnification) {
                    m_iNeedZiroCount = vCost->a_iPrice();
                    break;
                }
            }
        }
        const int iPrice = m_vCurrentReward ? m_vCurrentReward->a_iPriceValue() : 0;
        // The rate acts through the surcharge alone; the reward row's price is added once. A
        // surcharge of 30 and a price of 50 show 80.
        ResetFormatKEY(m_vInsertCostLabel, "text_key_ui_format_magnification_val",
                       {m_iNeedZiroCount + iPrice});
    }
    SetActive(m_vInsertKey, bKeyPath);
    SetActive(m_vInsertZiro, !bKeyPath);
    // The element, difficulty or rate may have changed, so the stage id to be sent is looked up
    // again here, and with it the player's grade.
    CalcurateStageID();
}

void JQ_DayDungeonCtrl::CalcurateStageID()
{
    for (const auto& vStage : m_vStageList) {
        // a_iMission counts elements from 1 while the window counts from 0, so element 0 is looked
        // up as mission 1.
        if (vStage->a_eType() == JQ_StageType::daily &&
            vStage->a_eDifficulty() == m_eCurrentSelectStageLevel &&
            vStage->a_iMission() == m_iCurrentSelectElement + 1) {
            m_iCurrentStageID = vStage->a_iID();
            break;
        }
    }
    MyPlayerGradeSetting();
}

// Shows the rating that belongs to the stage's core level; without a stage or a rating the label
// keeps its text.
void JQ_DayDungeonCtrl::StageGradeSetting()
{
    auto vRating =
        m_vCurrentStage ? JQ_CoreLevelData::GetCoreLevelData(m_vCurrentStage->a_iCoreLevel()) : nullptr;
    if (vRating && m_vCurrentGradeLabel) {
        m_vCurrentGradeLabel->SetText(vRating->GetRatingText());
    }
}

void JQ_DayDungeonCtrl::MyPlayerGradeSetting()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCharDB) {
        return;
    }
    // The grade the stage's level revision gives, for this display only.
    const int iRev = m_vCurrentStage ? m_vCurrentStage->a_iLevelREV() : 0;
    // Set on the character record itself, so the stats have to be recalculated before the rating
    // is read. A revision of 0 changes no stats and skips both recalculations.
    vCharDB->a_iRevCoreLevel(iRev);
    if (iRev > 0) {
        vCharDB->UpdateSTATs();
    }
    if (vCharDB->a_vAverageRating() && m_vMyGradeLabel) {
        m_vMyGradeLabel->SetText(vCharDB->a_vAverageRating()->GetRatingText());
    }
    // The record is shared with the rest of the game, so the revision is taken back and the stats
    // are rebuilt; otherwise the character would keep the stage's values after this display.
    if (iRev > 0) {
        vCharDB->a_iRevCoreLevel(0);
        vCharDB->UpdateSTATs();
    }
}

void JQ_DayDungeonCtrl::ResetEvent()
{
    if (m_vHottimeCtrl) {
        m_vHottimeCtrl->ResetEvent(JQ_StageType::daily, false);
    }
}

// ---- Choices ----

void JQ_DayDungeonCtrl::SelectStageLevel(JQ_Difficulty eLevel)
{
    // Only switches the markers and stores the level. Init uses it while the stage list is not yet
    // filled; UpdateStageLevel adds the refresh that a later change needs.
    for (std::size_t i = 0; i < m_vSelectStageLevelEnable.size(); ++i) {
        const bool bChosen = i == static_cast<std::size_t>(eLevel);
        SetActive(m_vSelectStageLevelEnable[i], bChosen);
        SetActive(At(m_vSelectStageLevelDisable, static_cast<int>(i)), !bChosen);
    }
    m_eCurrentSelectStageLevel = eLevel;
}

// Keeps the goods of the current stage and searches for the same element at the new level. The
// boss explanation depends on the element only, so its page is left as it is.
void JQ_DayDungeonCtrl::UpdateStageLevel(JQ_Difficulty eLevel)
{
    if (eLevel == m_eCurrentSelectStageLevel) {
        return;
    }
    SelectStageLevel(eLevel);
    if (m_vCurrentStage) {
        GetStageList(static_cast<JQ_ShopGoodsType>(m_vCurrentStage->a_iAddRewardID()));
    }
    UpdateInfo();
    UpdateReward();
    UpdateInsertCost();
    StageGradeSetting();
}

void JQ_DayDungeonCtrl::SelectStageLevel_Easy()
{
    UpdateStageLevel(JQ_Difficulty::easy);
}

void JQ_DayDungeonCtrl::SelectStageLevel_Normal()
{
    UpdateStageLevel(JQ_Difficulty::normal);
}

void JQ_DayDungeonCtrl::SelectStageLevel_Difficult()
{
    UpdateStageLevel(JQ_Difficulty::hard);
}

// Handles a new element; choosing the current one again returns early and so keeps the explanation
// page the player is reading.
void JQ_DayDungeonCtrl::UpdateElement(const std::string& strKey, JQ_ElementType eElement)
{
    const int iElement = static_cast<int>(eElement);
    if (iElement == m_iCurrentSelectElement) {
        return;
    }
    ResetFormatKEY(m_vSelectElementLabel, strKey, {});
    m_iCurrentSelectElement = iElement;
    UpdateInsertCost();
    GetStageList(static_cast<JQ_ShopGoodsType>(GoodsOfElement(iElement)));
    // The old page number belongs to another boss's list, so reading starts again at the first
    // page.
    m_iCurrentSelectExplainBoss = 0;
    SetActive(m_vNextButton, true);
    UpdateInfo();
    UpdateReward();
    // The reward row has changed since the call above, and its price is part of the cost, so the
    // sum is worked out again.
    UpdateInsertCost();
    UpdateBossExplain();
    StageGradeSetting();
}

void JQ_DayDungeonCtrl::SelectElement_Fire()
{
    UpdateElement("text_key_element_fire", JQ_ElementType::Fire);
}

void JQ_DayDungeonCtrl::SelectElement_Ice()
{
    UpdateElement("text_key_element_ice", JQ_ElementType::Ice);
}

void JQ_DayDungeonCtrl::SelectElement_Thunder()
{
    UpdateElement("text_key_element_thunder", JQ_ElementType::Thunder);
}

void JQ_DayDungeonCtrl::SelectElement_Poison()
{
    UpdateElement("text_key_element_poison", JQ_ElementType::Poison);
}

void JQ_DayDungeonCtrl::SelectElement_Dark()
{
    UpdateElement("text_key_element_dark", JQ_ElementType::Dark);
}

void JQ_DayDungeonCtrl::SelectElement_Button()
{
    SetActive(m_vSelectElementPopup, true);
    // Counts only the rows that pass the filter, so the picker's slots follow the order of those
    // rows in the reward list.
    int k = 0;
    for (const auto& vEntry : m_vRewardData) {
        const auto& vRow = vEntry ? vEntry->a_vShopData() : nullptr;
        if (!vRow || vRow->a_btDifficult() != static_cast<std::uint8_t>(m_eCurrentSelectStageLevel) ||
            vRow->a_ePriceType() != JQ_ShopPriceType::ziro) {
            continue;
        }
        // The server's list may hold more rows than the picker has.
        const bool bKey = m_iCurrentSelectMagnification == 1 &&
                          static_cast<int>(vRow->a_eGoodsType()) == GoodsOfElement(m_iCurrentOriginElement);
        // Each slot has a ziro and a key picture in the same place, and exactly one is switched
        // on. Today's element at rate 1 shows one key; any other row shows its ziro price.
        SetActive(At(m_vElementZiroSprite, k), !bKey);
        SetActive(At(m_vElementKeySprite, k), bKey);
        ResetFormatKEY(At(m_vElementZiroCount, k), "text_key_ui_format_magnification_val",
                       {bKey ? 1 : vRow->a_iPriceValue()});
        ++k;
    }
}

void JQ_DayDungeonCtrl::SelectMagnification_Button()
{
    SetActive(m_vSelectMagnification_Popup, true);
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return;
    }
    // Position among the costs of the chosen difficulty. Position k is written to label k and
    // stands for rate k + 1, which holds as long as the list comes in rising order of rate.
    int k = 0;
    for (const auto& vCost : vShopMGR->a_vDayliShopData()) {
        if (!vCost || vCost->a_btDifficulty() != static_cast<std::uint8_t>(m_eCurrentSelectStageLevel)) {
            continue;
        }
        // The first cost of a difficulty is the rate-1 cost, which has no label.
        if (k >= 1 && k <= kLastRateLabel) {
            ResetFormatKEY(At(m_vRateZiroCount, k), "text_key_ui_format_magnification_val",
                           {vCost->a_iPrice()});
        }
        ++k;
    }
}

// The index of the pressed row is the rate itself, not a position that still needs converting.
void JQ_DayDungeonCtrl::SelectMagnification(Ref<JQ_IndexCtrl> vRow)
{
    if (vRow) {
        UpdateMagnification(vRow->a_iIndex());
    }
}

// Stage and boss do not depend on the rate, so no new search is made; the reward amounts and the
// cost are what change.
void JQ_DayDungeonCtrl::UpdateMagnification(int iMagnification)
{
    if (iMagnification == m_iCurrentSelectMagnification) {
        return;
    }
    ResetFormatKEY(m_vSelectMagnificationLabel, "text_key_result_format_magnification", {iMagnification});
    m_iCurrentSelectMagnification = iMagnification;
    UpdateInfo();
    UpdateReward();
    UpdateInsertCost();
}

void JQ_DayDungeonCtrl::OnClick_DayilInfo()
{
    OpenExplanation(m_strInfoKEY);
}

// ---- Entering ----

void JQ_DayDungeonCtrl::OnClick_InsertDungeon()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAccount || !vCharDB || !vUI) {
        return;
    }
    // The record of the chosen stage leads to its chart row, and that row to the stage that must
    // be finished before it.
    auto vRecord = vCharDB->GetStageDB(m_iCurrentStageID);
    auto vRequired = vRecord && vRecord->a_vStageData() ? vRecord->a_vStageData()->a_vRequired() : nullptr;
    if (vRequired) {
        auto vRequiredRecord = vCharDB->GetStageDB(vRequired->a_iID());
        // Results above NotBad mean the required stage has not been passed; the message names that
        // stage and the entry ends here.
        if (vRequiredRecord && vRequiredRecord->a_eResult() > JQ_StageResult::NotBad) {
            m_vRequestMsgUI =
                vUI->MessageBox(JQ_MBType::OneButton,
                                engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                               engine::Localization::Get(vRequired->a_strNameKey())),
                                {"text_key_ui_ok"}, {}, false);
            return;
        }
    }
    const bool bHasKey = HasDayKey();
    // UpdateInsertCost has already set this to 0 when a key pays. Both parts are held in 64 bits
    // so that their sum cannot overflow an int.
    const std::int64_t lNeed = m_iNeedZiroCount;
    std::int64_t lPrice = m_vCurrentReward ? m_vCurrentReward->a_iPriceValue() : 0;
    // Mirrors the key rule of UpdateInsertCost, but compares the reward row's goods with today's
    // stone.
    if (m_iCurrentSelectMagnification == 1 && bHasKey && m_vCurrentReward &&
        static_cast<int>(m_vCurrentReward->a_eGoodsType()) == GoodsOfElement(m_iCurrentOriginElement)) {
        lPrice = 0;
    }
    // The whole odin cost is checked, key or not: a key pays only today's element at
    // magnification 1, which costs nothing here.
    if (vAccount->GetResources(JQ_ResourceType::ziro) < lNeed + lPrice) {
        auto vTopMenu = vUI->a_vTopMenu();
        m_vRequestMsgUI = vUI->MessageBox(
            JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_warning_go_shop"),
            {"text_key_ui_ok", "text_key_ui_cancel"},
            {{vTopMenu ? CreateEventDelegate(vTopMenu, "OnOpenShopZiro") : nullptr}, {}}, false);
        return;
    }
    // Nothing to pay means nothing to confirm, so an entry by key starts at once.
    if (lNeed == 0 && lPrice == 0) {
        StartInsert();
        return;
    }
    // Shows the surcharge, the price and their sum. StartInsert is tied to the first button; the
    // second has no action of its own.
    m_vRequestMsgUI = vUI->MessageBox(JQ_MBType::TwoButton,
                                      engine::Format(engine::Localization::Get("text_key_ui_daydungeon_ask"),
                                                     lNeed, lPrice, lNeed + lPrice),
                                      {"text_key_ui_ok", "text_key_ui_cancel"},
                                      {{CreateEventDelegate(Self(), "StartInsert")}, {}}, false);
}

void JQ_DayDungeonCtrl::StartInsert()
{
    StartStage(false);
}

// Goes straight to the start call, without the required-stage check, the balance check or the
// question of OnClick_InsertDungeon; the flag tells the server call that this is the tutorial.
void JQ_DayDungeonCtrl::Tutorial_startDaily()
{
    StartStage(true);
}

void JQ_DayDungeonCtrl::StartStage(bool bTutorial)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vCurrentStage) {
        return;
    }
    // No cost travels: the server prices the entry itself. The call runs on the account,
    // so that closing the window while it is out does not cut it short.
    vAccount->StartRoutine(vAccount->DoAPI_PVE_STAGE_START(
        m_iCurrentStageID, static_cast<JQ_ShopGoodsType>(m_vCurrentStage->a_iAddRewardID()),
        m_iCurrentSelectMagnification, bTutorial, CreateEventDelegate(Self(), "OnLoadScene")));
}

// Runs when the start call reports back. The insert button carries the JQ_StageCtrl that loads the
// stage, and it must be given the id before LoadScene.
void JQ_DayDungeonCtrl::OnLoadScene()
{
    auto vStageCtrl = m_vInsertButton ? m_vInsertButton->GetComponent<JQ_StageCtrl>() : nullptr;
    if (!vStageCtrl) {
        return;
    }
    vStageCtrl->a_iStageID(m_iCurrentStageID);
    vStageCtrl->LoadScene();
}

void JQ_DayDungeonCtrl::OnClickExit()
{
    // An open message box takes the first exit press, and the window stays; the next press closes
    // the window.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    // The close callback runs while the window is still active; hiding it comes after.
    ExecDelegate(m_vCloseFunc);
    GetObject()->SetActive(false);
}
