// The reward lists of the result window: dropped items sorted by grade, resources,
// upgrade stones, the kaya tower's floor rewards and the card-opening popup.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/NumberText.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ResourceKind.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/inventory/JQ_EventUIType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"
#include "game/inventory/JQ_SubHideType.h"
#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/missions/JQ_EventType.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"

namespace {

// Fills the reward area of the result window with rows built from prefabs. ResetITEMs drives the
// dropped items: it clears the grid, adds a row for each item, sorts by grade, offers the card
// popup and then starts the flashes one after the other. The upgrade stones and the kaya rewards
// come from the current character's stage rewards instead, and raids show a contribution board.
// The stage type and m_eResult decide which of these appear. ResetEmptyRewardNote inspects the
// objects that are actually there, so it belongs after the other steps.
constexpr const char* kItemRow = "Prefabs/UI/Common/ui_item_dungeon_small";
constexpr const char* kMaterialRow = "Prefabs/UI/Common/ui_material_item_small";
constexpr const char* kKayaRow = "Prefabs/UI/Common/ui_material_item_kaya";
constexpr const char* kRewardCardPopup = "Prefabs/UI/Common/popup_shop_result";
// Rows flash one after the other, this many seconds apart.
constexpr float kFlashStep = 0.2f;
// Territory and raid rows play their highlight from this grade.
constexpr int kGuildHighlightGrade = static_cast<int>(JQ_ItemGradeType::ancient);
// The entry of the character's a_vStageITEMs map whose length ShowRewardCard takes as the number
// of cards.
constexpr std::uint8_t kStageItemKey = 0;

// Failed and Pause are not grades, so this is the test that a PvE stage has to pass before it
// shows drops or cards.
bool IsGrade(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647 with a 32-bit int, so a huge count
// never turns negative on a row.
int ClampToInt(std::int64_t lValue)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(lValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The sum is kept in 64 bits and narrowed once at the end, so two amounts of 2000000000 give the
// largest int and not an overflow. An empty list gives 0.
int SumOf(const std::vector<int>& vAmounts)
{
    std::int64_t lSum = 0;
    for (int iAmount : vAmounts) {
        lSum += iAmount;
    }
    return ClampToInt(lSum);
}

// The resource that a goods type of the kaya tower's rewards stands for.
std::optional<JQ_ResourceType> ToResourceType(JQ_ShopGoodsType eGoods)
{
    switch (eGoods) {
    case JQ_ShopGoodsType::advpoint:
        return JQ_ResourceType::adv_point;
    case JQ_ShopGoodsType::supp_boost:
        return JQ_ResourceType::suppress_boost;
    case JQ_ShopGoodsType::gold_boost:
        return JQ_ResourceType::gold_boost;
    case JQ_ShopGoodsType::exp_boost:
        return JQ_ResourceType::exp_boost;
    case JQ_ShopGoodsType::item_boost:
        return JQ_ResourceType::item_boost;
    case JQ_ShopGoodsType::gold:
        return JQ_ResourceType::gold;
    case JQ_ShopGoodsType::UpgradeStone_fire:
        return JQ_ResourceType::fire_halcon;
    case JQ_ShopGoodsType::UpgradeStone_ice:
        return JQ_ResourceType::ice_halcon;
    case JQ_ShopGoodsType::UpgradeStone_thunder:
        return JQ_ResourceType::thunder_halcon;
    case JQ_ShopGoodsType::UpgradeStone_poison:
        return JQ_ResourceType::poison_halcon;
    case JQ_ShopGoodsType::UpgradeStone_dark:
        return JQ_ResourceType::dark_halcon;
    case JQ_ShopGoodsType::potion:
        return JQ_ResourceType::hp_potion;
    case JQ_ShopGoodsType::FamePoint:
        return JQ_ResourceType::fame;
    case JQ_ShopGoodsType::odin:
        return JQ_ResourceType::ziro;
    case JQ_ShopGoodsType::costume_stone:
        return JQ_ResourceType::costume_stone;
    case JQ_ShopGoodsType::UpgradeStone_bundle:
        return JQ_ResourceType::upgradestone_bundle;
    // Goods without a matching resource give an empty optional, which both callers test before
    // they look up the resource chart.
    default:
        return std::nullopt;
    }
}

// UpgradeStone_bundle is not counted here although ToResourceType knows it, so AddMeterialITEM
// looks up a name and an icon for the five elements alone.
bool IsUpgradeStone(JQ_ShopGoodsType eGoods)
{
    switch (eGoods) {
    case JQ_ShopGoodsType::UpgradeStone_fire:
    case JQ_ShopGoodsType::UpgradeStone_ice:
    case JQ_ShopGoodsType::UpgradeStone_thunder:
    case JQ_ShopGoodsType::UpgradeStone_poison:
    case JQ_ShopGoodsType::UpgradeStone_dark:
        return true;
    default:
        return false;
    }
}

void HideSpriteObject(const Ref<engine::Sprite>& vSprite)
{
    if (vSprite) {
        vSprite->GetObject()->SetActive(false);
    }
}

// Waves cleared in a guild territory: the points over the points of one wave. A chart
// without a usable wave value clears none.
int TerritoryWaves(std::int64_t lTerritoryPoint)
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(JQ_GuildTerritoryBasicType::OneWaveClearPoint);
    const int iWavePoint = it != dicBasic.end() ? engine::TruncToInt(it->second) : 0;
    // Guards the division below against a missing key, a zero and a fraction that was cut to zero.
    if (iWavePoint < 1) {
        return 0;
    }
    // Integer division drops an unfinished wave: 250 points at 100 a wave are 2 waves.
    return static_cast<std::int32_t>(lTerritoryPoint) / iWavePoint;
}

} // namespace

// Callers that add new rows straight away pass false and lay the grid out once at the end, as
// ResetITEMs does.
void JQ_ResultCtrl::ClearITEMs(bool bReposition)
{
    if (!m_vItemGrid || !JQ_UIBase::a_vCurrentUI()) {
        return;
    }
    DestroyRewardRows();
    if (bReposition) {
        m_vItemGrid->Reposition();
    }
}

// An absent list leaves the present rows untouched, while an empty list clears them. The steps
// depend on their order: rows must exist before they are sorted, and the flashes are handed out
// from the grid's final order.
void JQ_ResultCtrl::ResetITEMs(const std::optional<std::vector<Shared<JQ_ItemBase>>>& vITEMs)
{
    if (!vITEMs || !m_vItemGrid || !JQ_UIBase::a_vCurrentUI() || !m_vStageData) {
        return;
    }
    ClearITEMs(false);
    for (std::size_t i = 0; i < vITEMs->size(); ++i) {
        // The index is the place in the drop list, which AddITEM compares with the waves reached
        // in a territory. It therefore has to be given before any sorting.
        AddITEM((*vITEMs)[i], false, static_cast<int>(i));
    }
    // Territory rows were marked as main or extra by their drop index, and sorting by grade would
    // mix the two groups.
    if (GetStageType() != JQ_StageType::territory) {
        SortResultItemList();
    }
    ShowRewardCard(*vITEMs);
    m_vItemGrid->Reposition();

    // Highest grade first (a territory in drop order), one row after the other.
    const auto vRows = m_vItemGrid->GetChildList();
    // Sorting works on the grid and leaves m_vItemList in the order of insertion, so the rows are
    // read back from the grid and the list serves as an upper bound. The first three rows get 0,
    // 0.2 and 0.4 seconds. A child without a JQ_ItemCtrl uses up no step, so the rhythm has no
    // gap.
    float fDelay = 0.0f;
    for (std::size_t i = 0; i < m_vItemList.size() && i < vRows.size(); ++i) {
        if (auto vRow = vRows[i] ? vRows[i]->GetComponent<JQ_ItemCtrl>() : nullptr) {
            vRow->SetWhiteBack(fDelay);
            fDelay += kFlashStep;
        }
    }
}

// Builds one item row, or none if the result does not earn it. Besides the row itself it updates
// m_vItemList, the highlight threshold in m_iMaxGrade and, during consecutive explores, the grade
// counters of the account.
void JQ_ResultCtrl::AddITEM(Shared<JQ_ItemBase> vITEM, bool bReposition, int iIndex)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vITEM || !m_vItemGrid || !vUI) {
        return;
    }
    const auto eType = GetStageType();
    const bool bPve =
        eType == JQ_StageType::daily || eType == JQ_StageType::kaya || eType == JQ_StageType::raid;
    // Daily, kaya and raid stages need a real grade here, so a paused run shows no items either.
    // The check below is looser for the other types: it turns away Failed and lets Pause through,
    // and a territory shows its items whatever the result.
    if (bPve && !IsGrade(m_eResult)) {
        return;
    }
    if (eType != JQ_StageType::territory && m_eResult == JQ_StageResult::Failed) {
        return;
    }
    auto vObject = vUI->AddDynamicUI(kItemRow, m_vItemGrid->GetObject());
    if (!vObject) {
        return;
    }
    auto vRow = vObject->GetComponent<JQ_ItemCtrl>();
    if (!vRow) {
        // The object already hangs in the grid, so it is removed again or it would take up an
        // empty cell.
        vUI->DestroyUI(vObject);
        return;
    }
    HideSpriteObject(vRow->a_vItemUpgradeBase());
    HideSpriteObject(vRow->a_vItemLock());
    vRow->a_eUIType(JQ_EventUIType::itemlist);
    vRow->ResetITEM(vITEM, JQ_InventoryIconType::small);
    m_vItemList.push_back(vRow);

    // The threshold is set again with each item. Without stage data it keeps the value it had
    // before.
    if (eType == JQ_StageType::territory || eType == JQ_StageType::raid) {
        m_iMaxGrade = kGuildHighlightGrade;
    } else if (m_vStageData) {
        m_iMaxGrade = m_vStageData->a_iDropGradeMAX();
    }
    const int iGrade = static_cast<int>(vITEM->a_eGrade());

    // A territory shows the rows past the waves it reached as extras.
    auto vPlay = GetPlayUI();
    if (eType == JQ_StageType::territory && vPlay) {
        const int iStep = vPlay->a_iTerritoryStage();
        if (iStep == static_cast<int>(JQ_TerritoryStepType::nothing)) {
            vRow->OnSubHideObject(JQ_SubHideType::sub);
        } else if (iStep > 0 && iStep <= static_cast<int>(JQ_TerritoryStepType::clear)) {
            // At step 1 the indexes 0 to 2 are main rows and those from 3 on are extras; each
            // further step moves that border by one. At the step called nothing every row is an
            // extra, and a step outside the known range leaves the row as it was built.
            vRow->OnSubHideObject(iIndex >= iStep + 2 ? JQ_SubHideType::sub : JQ_SubHideType::main);
            if (iStep == static_cast<int>(JQ_TerritoryStepType::clear)) {
                JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::Territory,
                                          iGrade, JQ_ChatCtrl::ShowoffTarget(vITEM));
            }
        }
    }
    // An item exactly at the threshold counts as a highlight too.
    vRow->ResetOnTween(iGrade >= m_iMaxGrade);

    // A run of consecutive explores counts the drops of each grade.
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    auto vReward = vAccountMGR ? vAccountMGR->a_vContinuityReward() : nullptr;
    // The grade indexes a fixed array, hence the range check. The counter is added to and not set,
    // so it grows over the stages of a run and relies on each drop passing through here once.
    if (eType == JQ_StageType::mission && IsGrade(m_eResult) && JQ_GameMGR::a_bConsecutivelyFlag() &&
        vReward && iGrade >= 0 && iGrade < JQ_ContinuityReward::kGradeCount) {
        ++vReward->m_iGradeCount[static_cast<std::size_t>(iGrade)];
    }
    if (bReposition) {
        m_vItemGrid->Reposition();
    }
}

// Installs the grade order on the grid and lays it out at once. The comparison is three-way, and
// testing it for less than zero makes equal grades come out as false in both directions. The
// captured reference is tested on each call because the comparator is held by the grid and not by
// this window.
void JQ_ResultCtrl::SortResultItemList()
{
    if (!m_vItemGrid) {
        return;
    }
    m_vItemGrid->SetCompare(
        [vSelf = SelfAs<JQ_ResultCtrl>()](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
            return vSelf && vSelf->CompareItemGrade(a, b) < 0;
        });
    m_vItemGrid->Reposition();
}

// Higher grades come first: grade 5 against grade 3 gives -1, the reverse gives 1. If either
// object has no item row or its row has no item, the two count as equal.
int JQ_ResultCtrl::CompareItemGrade(const Ref<engine::Object>& vTr1, const Ref<engine::Object>& vTr2)
{
    auto vRow1 = vTr1 ? vTr1->GetComponent<JQ_ItemCtrl>() : nullptr;
    auto vRow2 = vTr2 ? vTr2->GetComponent<JQ_ItemCtrl>() : nullptr;
    if (!vRow1 || !vRow2 || !vRow1->a_vItem() || !vRow2->a_vItem()) {
        return 0;
    }
    const int iGrade1 = static_cast<int>(vRow1->a_vItem()->a_eGrade());
    const int iGrade2 = static_cast<int>(vRow2->a_vItem()->a_eGrade());
    return iGrade2 < iGrade1 ? -1 : (iGrade2 > iGrade1 ? 1 : 0);
}

// Adds one row per resource in the order of the map. These rows do not join m_vItemList, and the
// layout of the grid is left to the caller. The first row that cannot be built ends the list, so
// the later resources get none.
void JQ_ResultCtrl::AddResourceItem(const engine::OrderedMap<JQ_ResourceType, int>& vDic)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!m_vItemGrid || !vUI) {
        return;
    }
    for (const auto& [eType, iCount] : vDic) {
        auto vObject = vUI->AddDynamicUI(kItemRow, m_vItemGrid->GetObject());
        auto vRow = vObject ? vObject->GetComponent<JQ_ItemCtrl>() : nullptr;
        if (!vRow) {
            vUI->DestroyUI(vObject);
            return;
        }
        vRow->ResetRecourceItem(eType, iCount, false);
    }
}

// Shows the upgrade stones as a single row next to the item list. The stages of a guild, territory
// and plunder, keep the row even after a failed or paused run, but need at least one territory
// point. The count on the row is split into a base and an event bonus that add up to what was
// granted.
void JQ_ResultCtrl::AddMeterialITEM()
{
    const auto eType = GetStageType();
    const bool bGuild = eType == JQ_StageType::territory || eType == JQ_StageType::plunder;
    if ((m_eResult == JQ_StageResult::Failed || m_eResult == JQ_StageResult::Pause) && !bGuild) {
        return;
    }
    auto vDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vDB || (bGuild && vDB->a_lTerritoryPoint() <= 0)) {
        return;
    }
    const auto& dicRewards = vDB->a_vStageAddRewards();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (dicRewards.empty() || !vUI || !m_vGetItemView) {
        return;
    }
    // The parent is that of the scroll view and not the grid, so the row does not scroll with the
    // items. ResetEmptyRewardNote looks for it in the same place.
    auto vObject = vUI->AddDynamicUI(kMaterialRow, m_vGetItemView->GetObject()->Parent());
    if (!vObject) {
        return;
    }
    auto vRow = vObject->GetComponent<JQ_MaterialBoxItemCtrl>();
    if (!vRow) {
        vUI->DestroyUI(vObject);
        return;
    }
    vObject->SetLocalPosition(eType == JQ_StageType::territory ? glm::vec3(150.0f, -190.0f, 0.0f)
                                                               : glm::vec3(0.0f, -20.0f, 0.0f));

    // Only the first kind of stone is shown.
    const auto& [eGoods, vAmounts] = *dicRewards.begin();
    std::int64_t lCount = SumOf(vAmounts);
    if (eType == JQ_StageType::territory) {
        // A territory's amounts are per wave: 3 stones and 4 cleared waves make 12. Points short
        // of one full wave make 0, and the row still appears.
        lCount *= TerritoryWaves(vDB->a_lTerritoryPoint());
    }
    std::int64_t lBonus = 0;
    auto vEventMGR = JQ_EventMGR::a_inst();
    if (vEventMGR && (eType == JQ_StageType::daily || bGuild)) {
        for (const auto& vEvent : vEventMGR->GetEventData(JQ_EventType::hottime_advancestone)) {
            const int iDivisor = vEvent ? vEvent->a_iValue() + 100 : 0;
            // A null event was given the divisor 0 above, so this test has to come first: it
            // guards both the call on vEvent and the division. A value of -100 is skipped in the
            // same way.
            if (iDivisor == 0 || !vEvent->IsEvent(eType)) {
                continue;
            }
            // The count already contains the bonus, so the base is worked back from it. With 150
            // stones and an event value of 50 the base is 150 * 100 / 150 = 100 and the bonus 50.
            // Multiplying first keeps the precision, and taking the bonus as the difference puts
            // the rounding into it: 100 stones at 30 split into 76 and 24.
            const std::int64_t lBase = lCount * 100 / iDivisor;
            lBonus = lCount - lBase;
            lCount = lBase;
        }
    }
    std::string strName;
    std::string strIcon;
    // For goods that are no elemental stone, or have no chart entry, the name and the icon stay
    // empty and the row shows the count alone.
    if (const auto eResource = ToResourceType(eGoods); IsUpgradeStone(eGoods) && eResource) {
        if (auto vData = JQ_ResourceData::GetData(*eResource)) {
            strName = vData->a_strNameKey();
            strIcon = vData->a_strIconKey();
        }
    }
    vRow->ResetITEM(strName, strIcon, ClampToInt(lCount), JQ_ResourceKind::mineral, false,
                    ClampToInt(lBonus));
}

// Handles the rewards that belong to a raid or the kaya tower. A raid shows its contribution board
// and adds no rows; a daily stage gets nothing here, since its stones come from AddMeterialITEM.
void JQ_ResultCtrl::AddPveRewardITEM()
{
    if (m_eResult == JQ_StageResult::Failed || m_eResult == JQ_StageResult::Pause) {
        return;
    }
    auto vDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vDB) {
        return;
    }
    const auto eType = GetStageType();
    if (eType == JQ_StageType::raid) {
        ShowContribution();
        return;
    }
    const auto& dicRewards = vDB->a_vStageAddRewards();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (eType != JQ_StageType::kaya || dicRewards.empty() || !vUI || !m_vItemGrid) {
        return;
    }
    for (const auto& [eGoods, vAmounts] : dicRewards) {
        auto vObject = vUI->AddDynamicUI(kKayaRow, m_vItemGrid->GetObject());
        if (!vObject) {
            // A kind whose row fails is skipped and the remaining kinds are still shown.
            continue;
        }
        auto vRow = vObject->GetComponent<JQ_MaterialBoxItemCtrl>();
        if (!vRow) {
            vUI->DestroyUI(vObject);
            continue;
        }
        const auto eResource = ToResourceType(eGoods);
        // Each kind has a list of amounts, which is shown as one total.
        if (auto vData = eResource ? JQ_ResourceData::GetData(*eResource) : nullptr) {
            vRow->ResetITEM(vData->a_strNameKey(), vData->a_strIconKey(), SumOf(vAmounts), vData->a_eKind(),
                            false, 0);
        }
    }
    // One or two kinds of reward sit nearer the middle.
    if (m_vGetItemView && (dicRewards.size() == 1 || dicRewards.size() == 2)) {
        auto vView = m_vGetItemView->GetObject();
        // Two kinds put the view at x 130 and a single kind at 190, with its height kept. Three or
        // more leave the view where it is.
        const float fX = dicRewards.size() == 2 ? 130.0f : 190.0f;
        vView->SetLocalPosition({fX, vView->LocalPosition().y, 0.0f});
    }
}

// Opens the card popup over the result window for a graded daily, kaya or raid run. The cards
// themselves come from vITEMs, but whether the popup opens and which layout it uses depends on the
// item list stored with the character.
void JQ_ResultCtrl::ShowRewardCard(const std::vector<Shared<JQ_ItemBase>>& vITEMs)
{
    const auto eType = GetStageType();
    const bool bPve =
        eType == JQ_StageType::daily || eType == JQ_StageType::kaya || eType == JQ_StageType::raid;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!bPve || !IsGrade(m_eResult) || !m_vItemGrid || !vUI || !vDB) {
        return;
    }
    const auto& dicItems = vDB->a_vStageITEMs();
    const auto it = dicItems.find(kStageItemKey);
    const int iCount = it != dicItems.end() ? static_cast<int>(it->second.size()) : 0;
    if (iCount < 1) {
        return;
    }
    auto vPopup = vUI->AddDynamicUI(kRewardCardPopup, vUI->a_vPopupUIs());
    if (!vPopup) {
        return;
    }
    auto vCards = vPopup->GetComponent<JQ_ShopResultItemCtrl>();
    if (!vCards) {
        vUI->DestroyUI(vPopup);
        return;
    }
    // The popup is registered with the UI before it is filled, so it can already be reached
    // through the UI while the cards are set up.
    vUI->a_vShopResultCTRL(vCards);
    vCards->a_vResultItem(vITEMs);
    // The check at the top has left three stage types, so the last case is the daily stage.
    const auto eAction = eType == JQ_StageType::raid   ? SHOW_ACTION_TYPE::Raid
                         : eType == JQ_StageType::kaya ? SHOW_ACTION_TYPE::Kaya
                                                       : SHOW_ACTION_TYPE::Pick;
    // Ten is the layout for every count above one: 3 items use it as well, with the real count
    // passed along.
    vCards->ResetShopResultItem(iCount == 1 ? JQ_ShopResultItemType::One : JQ_ShopResultItemType::Ten,
                                JQ_RewardType::Raid, eAction, iCount);
    if (auto vPlay = GetPlayUI()) {
        vPlay->HideMenu(true);
    }
}

// Shows the note when there is no item row, no upgrade-stone row and no raid board. It reads the
// live objects and not m_vItemList, so rows that were never listed, such as resources, count too.
void JQ_ResultCtrl::ResetEmptyRewardNote()
{
    if (!m_vEmptyRewardNote) {
        return;
    }
    bool bHasRow = false;
    if (m_vItemGrid) {
        for (const auto& vChild : m_vItemGrid->GetObject()->Children()) {
            // Rows that were switched off or already destroyed may still be among the children,
            // and must not keep the note hidden.
            bHasRow = bHasRow || (vChild->IsActiveSelf() && !vChild->IsDestroyed());
        }
    }
    // The upgrade-stone row sits beside the scroll view, the raid board over it.
    auto vColumn = m_vGetItemView ? m_vGetItemView->GetObject()->Parent() : nullptr;
    if (vColumn) {
        for (const auto& vChild : vColumn->Children()) {
            // The column also holds the scroll view itself, so the component is what tells a stone
            // row from its neighbours.
            bHasRow = bHasRow || (vChild->IsActiveSelf() && vChild->GetComponent<JQ_MaterialBoxItemCtrl>());
        }
    }
    const bool bBoard = m_vRaidContributionObject && m_vRaidContributionObject->IsActiveSelf();
    ShowObject(m_vEmptyRewardNote, !bHasRow && !bBoard);
}
