/*
 * Fills one item cell with an owned item, an offered resource or an empty frame, and passes clicks
 * on it to the screen that is open. ResetITEM is the main path: it draws the item part by part,
 * then stores it in m_vItem, which the option preview, the auto-sell price, the detail popup and
 * ResetOptionChange read later. Those therefore need ResetITEM or the a_vItem setter to have run
 * first. The role in m_eUIType decides where a click goes and whether the name is touched, while
 * the current UI decides which colours are used and whether stat differences appear. Template
 * parts are optional, so a missing one just leaves its share of the display undone.
 */
#include "game/inventory/JQ_ItemCtrl.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ItemIconCtrl.h"
#include "game/inventory/JQ_SubHideType.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/ui/JQ_UIBase.h"

// The names listed here are the parts that come from the cell's template and the click handlers.
// m_vIconSprite, m_vItem, m_eUIType and m_bMaterialRotation are left out because code sets them at
// run time. Renaming a listed member means changing its entry here too.
ENGINE_DESCRIBE(JQ_ItemCtrl, FIELD(m_vItemName), FIELD(m_vItemBG), FIELD(m_vItemNew), FIELD(m_vItemRarity),
                FIELD(m_vItemUpgrade), FIELD(m_vItemUpgradeBG), FIELD(m_vItemSlotSet), FIELD(m_vItemLock),
                FIELD(m_vItemReinforce), FIELD(m_vItemReinforceParent), FIELD(m_vItemMaterialSet),
                FIELD(m_vItemIcon), FIELD(m_vItemUpgradeBase), FIELD(m_vItemSellPrice),
                FIELD(m_vItemElementIcon), FIELD(m_vItemDifferIconSet), FIELD(m_vItemDifferValueSet),
                FIELD(m_vBackSprite), FIELD(m_vItemOptionLabels), FIELD(m_vItemOptionClrs),
                FIELD(m_vWhiteBack), FIELD(m_vFillamount), FIELD(m_vMaterialItemIcon),
                FIELD(m_vMaterialItemLabel), FIELD(m_vSelectElemental), FIELD(m_vItemInfo), FIELD(m_vSubHide),
                FIELD(m_vReinforceLine), FIELD(m_vAutoSellMark), FIELD(m_vSellCost), METHOD(OnItemClick),
                METHOD(OnShowDetailPopup), METHOD(OnClickGrowItem), METHOD(OnClickMixItem),
                METHOD(OnClickTranscendItem), METHOD(OnClickSellAllItem), METHOD(OnClickOptionChange),
                METHOD(OnClickAncientForceItem))

const std::array<std::array<float, 3>, 8> JQ_ItemCtrl::m_fGradeColor{{
    {0.29411f, 0.49803f, 0.53725f},
    {0.39607f, 1.0f, 0.54901f},
    {0.0f, 0.24313f, 0.82352f},
    {0.21176f, 1.0f, 0.93333f},
    {0.76078f, 0.20784f, 1.0f},
    {1.0f, 0.92156f, 0.0f},
    {1.0f, 0.4745f, 0.0f},
    {1.0f, 0.0f, 0.0f},
}};
// Indexed by the numeric value of JQ_ItemGradeType, in step with m_fGradeColor: value 2 gives
// text_key_rarity3 and the third colour row. A new grade needs a row in both tables.
const std::array<const char*, 8> JQ_ItemCtrl::m_strGradeName{
    "text_key_rarity1", "text_key_rarity2", "text_key_rarity3", "text_key_rarity4",
    "text_key_rarity5", "text_key_rarity6", "text_key_rarity7", "text_key_rarity8",
};
// Indexed by the value of JQ_ElementType. Its size also serves as the range check in
// GetElementTypeColor, so it has to cover each element that has a colour.
const std::array<const char*, 5> JQ_ItemCtrl::m_strElementName{
    "text_key_element_fire",   "text_key_element_ice",  "text_key_element_thunder",
    "text_key_element_poison", "text_key_element_dark",
};
// Same order as m_strElementName, although the third entry is spelled differently here: thunder
// uses the sprite element_electronic.
const std::array<const char*, 5> JQ_ItemCtrl::m_strElementIconName{
    "element_fire", "element_ice", "element_electronic", "element_poison", "element_dark",
};
// Indexed by JQ_GearSetType. The size of this array also sets how many gear sets are tested and
// how many marks are filled or hidden.
const std::array<const char*, 3> JQ_ItemCtrl::m_strEquipSlotName{"icon_key_4", "icon_key_3", "icon_key"};

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kEmptyFrame{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
// First reinforce level that shows the extra line: level 10 hides it, level 11 shows it.
constexpr int kReinforceLineFrom = 11;
// Largest amount written out in full; from 1,000,000 on, ResetRecourceItem divides by 1000 and
// uses the unit format.
constexpr int kPlainAmountMax = 999'999;
constexpr const char* kElementStoneTemplate = "Prefabs/Atlas/Item/item_It@Element_Stone";

// Splits a packed colour into red, green, blue and alpha from the highest byte down, then scales
// each from 0-255 to 0-1. For example m_uBookCLR is 0x343434FF, which gives 52, 52, 52, 255 and so
// a dark opaque grey of about 0.204.
glm::vec4 UnpackColor(std::uint32_t uColor)
{
    return glm::vec4(static_cast<float>((uColor >> 24) & 0xFFu), static_cast<float>((uColor >> 16) & 0xFFu),
                     static_cast<float>((uColor >> 8) & 0xFFu), static_cast<float>(uColor & 0xFFu)) /
           255.0f;
}

// Gives null when the current UI is some other screen. Callers use that both to skip work that
// needs the inventory and to pick fallback colours.
Ref<JQ_InventoryUI> GetInventoryUI()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
}

// The localize component and the label sit on the same object, so text keys go through the first
// and colours through the second. The result is null if the localize part is missing, and callers
// test it before use.
Ref<engine::Label> LabelOf(const Ref<engine::Localize>& vLocalize)
{
    return vLocalize ? vLocalize->GetObject()->GetComponent<engine::Label>() : nullptr;
}

// The resource picture entry of each resource kind; -1 for kinds without one.
int GetSelectElementalIndex(JQ_ResourceType eType)
{
    using R = JQ_ResourceType;
    // The numbers are positions in m_vSelectElemental, so they must match the order of the
    // pictures in the template. This order is not that of JQ_ElementType: thunder is 0 and fire is
    // 4 here, while m_strElementName starts with fire and has thunder at 2.
    switch (eType) {
    case R::thunder_halcon:
        return 0;
    case R::ice_halcon:
        return 1;
    case R::poison_halcon:
        return 2;
    case R::dark_halcon:
        return 3;
    case R::fire_halcon:
        return 4;
    case R::gold:
        return 5;
    case R::ziro:
        return 6;
    case R::friendship:
        return 7;
    case R::fame:
        return 8;
    case R::magicstone:
        return 9;
    case R::ori_ingot:
        return 10;
    case R::mithril_ingot:
        return 11;
    case R::thorium_ingot:
        return 12;
    case R::gold_boost:
        return 13;
    case R::exp_boost:
        return 14;
    case R::item_boost:
        return 15;
    case R::suppress_boost:
        return 16;
    case R::adv_point:
        return 17;
    case R::supp_point:
        return 18;
    case R::daily_key:
        return 19;
    case R::arena_key:
        return 20;
    case R::raid_key:
        return 21;
    case R::kaya_key:
        return 22;
    case R::Territory_key:
        return 23;
    case R::hp_potion:
        return 24;
    case R::mysterybox_key:
        return 25;
    case R::ticket_C:
        return 26;
    case R::ticket_B:
        return 27;
    case R::ticket_P:
        return 28;
    case R::Plunder_key:
        return 29;
    case R::costume_stone:
        return 30;
    case R::ancient_bless:
        return 31;
    case R::ancient_wreckage:
        return 32;
    case R::ancient_soul:
        return 33;
    case R::ancient_token:
        return 34;
    case R::ancient_force:
        return 35;
    case R::ancient_crystal:
        return 36;
    // ResetRecourceItem tests for this -1 before converting to an unsigned index, and such a kind
    // shows its amount without a picture.
    default:
        return -1;
    }
}

} // namespace

// ---- Lookups ----

glm::vec4 JQ_ItemCtrl::GetGradeColor(JQ_ItemGradeType eGrade)
{
    // The open inventory screen has its own colour set, which wins over the table below. The same
    // grade can thus be tinted differently depending on the screen.
    if (auto vInventory = GetInventoryUI()) {
        return vInventory->GetRarityColorSet(eGrade);
    }
    // The unsigned index needs just one comparison to catch grades beyond the table, which end up
    // white.
    const auto iGrade = static_cast<std::size_t>(eGrade);
    if (iGrade < m_fGradeColor.size()) {
        const auto& vRow = m_fGradeColor[iGrade];
        return glm::vec4(vRow[0], vRow[1], vRow[2], 1.0f);
    }
    return kWhite;
}

std::string JQ_ItemCtrl::GetGradeName(JQ_ItemGradeType eGrade)
{
    const auto iGrade = static_cast<std::size_t>(eGrade);
    // A grade outside the table gives an empty key instead of reading past the end.
    return iGrade < m_strGradeName.size() ? m_strGradeName[iGrade] : std::string();
}

std::string JQ_ItemCtrl::GetElementTypeName(JQ_ElementType eElement)
{
    const auto iElement = static_cast<std::size_t>(eElement);
    return iElement < m_strElementName.size() ? m_strElementName[iElement] : std::string();
}

std::string JQ_ItemCtrl::GetElementTypeIconName(JQ_ElementType eElement)
{
    const auto iElement = static_cast<std::size_t>(eElement);
    return iElement < m_strElementIconName.size() ? m_strElementIconName[iElement] : std::string();
}

// Works like GetGradeColor: the inventory's set comes first, then the shared resource colours,
// then white for an element out of range. The shared colours have channels of 0-255 and are
// divided down to the 0-1 range that widgets take here.
glm::vec4 JQ_ItemCtrl::GetElementTypeColor(JQ_ElementType eElement)
{
    if (auto vInventory = GetInventoryUI()) {
        return vInventory->GetElementColorSet(eElement);
    }
    if (static_cast<std::size_t>(eElement) < m_strElementName.size()) {
        return glm::vec4(JQ_ResMGR::GetElementColor(eElement)) / 255.0f;
    }
    return kWhite;
}

// ---- Item display ----

void JQ_ItemCtrl::ResetITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    // An item without chart data is refused before anything changes, so the cell keeps its former
    // display and its former m_vItem.
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    const auto& vData = vITEM->a_vItemData();
    const auto eGrade = vITEM->a_eGrade();
    const bool bDetail = m_eUIType == JQ_EventUIType::detailinfo;
    // Undoes the switch made by ResetRecourceItem, which hides the item part and shows the
    // material picture. A cell reused for an item would otherwise keep showing the resource.
    SetActive(m_vMaterialItemIcon, false);
    SetActive(m_vItemInfo, true);
    if (!bDetail && m_vItemName) {
        m_vItemName->GetObject()->SetActive(true);
        ResetLocalizeKEY(m_vItemName, vData->a_strNameKey());
    }
    ResetICON(vITEM, eType);
    if (!bDetail) {
        if (auto vLabel = LabelOf(m_vItemName)) {
            vLabel->SetColor(GetGradeColor(eGrade));
        }
    }
    // The new mark is updated just while the inventory is the current UI; on other screens it
    // keeps the state it had.
    if (m_vItemNew && GetInventoryUI()) {
        SetActive(m_vItemNew, vITEM->a_bNew());
    }
    if (m_vItemRarity) {
        m_vItemRarity->GetObject()->SetActive(true);
        ResetLocalizeKEY(m_vItemRarity, GetGradeName(eGrade));
        if (auto vLabel = LabelOf(m_vItemRarity)) {
            vLabel->SetColor(GetGradeColor(eGrade));
        }
    }
    SetActive(m_vItemLock, vITEM->a_bLock());
    if (m_vItemBG) {
        m_vItemBG->SetColor(GetGradeColor(eGrade));
    }
    ResetUpgrade(vITEM);

    const int iReinforce = vITEM->a_iReinforce();
    if (m_vItemReinforce) {
        SetActive(m_vItemReinforce, iReinforce > 0);
        m_vItemReinforce->SetText(JQ_UIBase::ResetReinforceColor(iReinforce, false));
        if (m_vReinforceLine) {
            // The line hangs on the reinforce label: without m_vItemReinforce it is not updated
            // either. Its colour is set even when it is hidden, which does no harm because
            // visibility was decided just before.
            SetActive(m_vReinforceLine, iReinforce >= kReinforceLineFrom);
            auto vResMGR = JQ_ResMGR::a_inst();
            auto vIconCtrl = vResMGR ? vResMGR->a_vItemIconCtrl() : nullptr;
            if (vIconCtrl) {
                m_vReinforceLine->SetColor(vIconCtrl->GetReinforceColor(iReinforce));
            }
        }
    }
    SetActive(m_vItemReinforceParent, iReinforce > 0);
    if (m_vItemElementIcon) {
        SetActive(m_vItemElementIcon, true);
        // EmptyItemUI and ResetStagePrepareItem hide the parent of the element icon as well, so
        // showing the icon alone would not bring it back.
        SetActive(m_vItemElementIcon->GetObject()->Parent(), true);
        m_vItemElementIcon->SetSpriteName(GetElementTypeIconName(vITEM->GetElementType(false, nullptr)));
    }
    ResetGearSetMarks(vITEM);
    // Must come before ResetDifference, which returns early in several cases and shows at most one
    // direction. Without this step a reused cell could keep the arrow of its previous item.
    HideDifference();
    ResetDifference(vITEM);
    // Stored before the next call because ResetItemOptionPreviewLabel takes no argument and reads
    // its options from m_vItem.
    m_vItem = vITEM;
    ResetItemOptionPreviewLabel();
}

void JQ_ItemCtrl::ResetUpgrade(const Shared<JQ_ItemBase>& vITEM)
{
    if (m_vItemUpgrade) {
        SetActive(m_vItemUpgrade, true);
        m_vItemUpgrade->SetText(std::to_string(vITEM->a_iUpgrade()));
    }
    if (m_vItemUpgradeBG) {
        SetActive(m_vItemUpgradeBG, true);
        // Reads the item data without a test; both callers have already returned if it is null.
        m_vItemUpgradeBG->SetColor(UnpackColor(vITEM->a_vItemData()->a_bBook() ? m_uBookCLR : m_uNotBookCLR));
    }
}

void JQ_ItemCtrl::ResetGearSetMarks(const Shared<JQ_ItemBase>& vITEM)
{
    auto vGear = vITEM.As<JQ_GearItem>();
    if (!vGear) {
        return;
    }
    // Collects the sets that wear this item, so the marks can be filled from the front without
    // gaps. An item worn in sets 0 and 2 gives {0, 2}: the first mark shows icon_key_4, the second
    // shows icon_key and the third is hidden.
    std::vector<std::size_t> vSets;
    if (auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter()) {
        for (std::size_t i = 0; i < m_strEquipSlotName.size(); ++i) {
            if (vCharDB->IsEquipped(vGear, static_cast<JQ_GearSetType>(i))) {
                vSets.push_back(i);
            }
        }
    }
    for (std::size_t k = 0; k < m_strEquipSlotName.size(); ++k) {
        auto vMark = At(m_vItemSlotSet, k);
        if (!vMark) {
            continue;
        }
        const bool bShow = k < vSets.size();
        SetActive(vMark, bShow);
        if (bShow) {
            vMark->SetSpriteName(m_strEquipSlotName[vSets[k]]);
        }
    }
}

// Goes through the virtual getters, so a derived cell that supplies other widgets has those hidden
// too.
void JQ_ItemCtrl::HideDifference()
{
    for (auto eType : {JQ_DifferType::up, JQ_DifferType::down}) {
        SetActive(GetDifferIcon(eType), false);
        SetActive(GetDifferValue(eType), false);
    }
}

// Compares the shown item with the one the current character wears on the same body part, and does
// so just on the inventory's equip view. Expects HideDifference to have run, since it never hides
// anything itself.
void JQ_ItemCtrl::ResetDifference(const Shared<JQ_ItemBase>& vITEM)
{
    auto vInventory = GetInventoryUI();
    if (!vInventory || vInventory->a_eInvenType() != JQ_InventoryUI::JQ_InventoryType::equip) {
        return;
    }
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vWorn = vCharDB ? vCharDB->GetGearItem(vITEM->a_vItemData()->a_eEquipPartID()) : nullptr;
    // Nothing is compared when the part is bare, when the shown item is the worn one (same object,
    // not merely equal values), or when either item has no use stats.
    if (!vWorn || vWorn.Get() == vITEM.Get() || !vWorn->a_vItemData() ||
        vWorn->a_vItemData()->a_vUseSTATs().empty() || vITEM->a_vItemData()->a_vUseSTATs().empty()) {
        return;
    }
    const int iShown = vITEM->a_iPureMainSTAT();
    const int iWorn = vWorn->a_iPureMainSTAT();
    if (iShown == iWorn) {
        return;
    }
    // The arrow carries the direction and the number is the absolute gap. A shown stat of 120
    // against a worn 100 gives up with 20; 80 against 100 gives down with 20. Equal stats have
    // already returned, so no zero is displayed.
    const auto eType = iShown > iWorn ? JQ_DifferType::up : JQ_DifferType::down;
    SetActive(GetDifferIcon(eType), true);
    if (auto vValue = GetDifferValue(eType)) {
        SetActive(vValue, true);
        ResetFormatKEY(vValue, "text_key_ui_format_wealth", {std::abs(iShown - iWorn)});
    }
}

// Leaves m_vItem alone, so a later click or ResetOptionChange still works on the item remembered
// before. It also leaves the frame colour, reinforce level, element, set marks and differences as
// they are.
void JQ_ItemCtrl::ResetInventoryITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    if (m_eUIType != JQ_EventUIType::detailinfo && m_vItemName) {
        m_vItemName->GetObject()->SetActive(true);
        ResetLocalizeKEY(m_vItemName, vITEM->a_vItemData()->a_strNameKey());
    }
    ResetICON(vITEM, eType);
    if (m_vItemRarity) {
        m_vItemRarity->GetObject()->SetActive(true);
        if (m_vItemRarity->GetObject()->IsActiveInHierarchy()) {
            ResetLocalizeKEY(m_vItemRarity, GetGradeName(vITEM->a_eGrade()));
        }
        if (auto vLabel = LabelOf(m_vItemRarity)) {
            vLabel->SetColor(GetGradeColor(vITEM->a_eGrade()));
        }
    }
    SetActive(m_vItemLock, vITEM->a_bLock());
    ResetUpgrade(vITEM);
}

// Needs an item with chart data, as the sprite name is read from it without a test; ResetITEM and
// ResetInventoryITEM check this before calling.
void JQ_ItemCtrl::ResetICON(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    // Hidden first so that the early returns below, such as a missing template, leave no icon of
    // the previous item on view.
    SetActive(m_vIconSprite, false);
    if (!m_vItemIcon) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vIconCtrl = vResMGR ? vResMGR->a_vItemIconCtrl() : nullptr;
    auto vTemplate = vIconCtrl ? vIconCtrl->GetItemIconOBJ(vITEM, eType) : nullptr;
    if (!vTemplate) {
        return;
    }
    // The template is copied under the holder once and kept in m_vIconSprite. Later calls change
    // just the atlas and the sprite name on that copy, so redrawing a cell does not pile up
    // children.
    if (!m_vIconSprite) {
        auto vCopy = engine::Object::Instantiate(vTemplate->GetObject(), m_vItemIcon);
        m_vIconSprite = vCopy ? vCopy->GetComponent<engine::Sprite>() : nullptr;
        if (!m_vIconSprite) {
            return;
        }
    }
    m_vIconSprite->SetAtlas(vTemplate->GetAtlas());
    m_vIconSprite->SetSpriteName(vITEM->a_vItemData()->a_strIconSprite());
    SetActive(m_vIconSprite, true);
    // The holder itself may have been switched off by EmptyItemUI, in which case activating the
    // sprite alone would show nothing.
    m_vItemIcon->SetActive(true);
}

// Repaints grade colours and the rarity text, without changing the icon, the name text or m_vItem.
void JQ_ItemCtrl::ResetMixITEM(Shared<JQ_ItemBase> vITEM)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    const glm::vec4 vColor = GetGradeColor(vITEM->a_eGrade());
    if (m_eUIType != JQ_EventUIType::detailinfo) {
        if (auto vLabel = LabelOf(m_vItemName)) {
            vLabel->SetColor(vColor);
        }
    }
    if (m_vItemRarity) {
        m_vItemRarity->GetObject()->SetActive(true);
        if (m_vItemRarity->GetObject()->IsActiveInHierarchy()) {
            ResetLocalizeKEY(m_vItemRarity, GetGradeName(vITEM->a_eGrade()));
        }
        if (auto vLabel = LabelOf(m_vItemRarity)) {
            vLabel->SetColor(vColor);
        }
    }
    if (m_vItemBG) {
        m_vItemBG->SetColor(vColor);
    }
}

void JQ_ItemCtrl::ResetItemOptionPreviewLabel()
{
    if (!m_vItem || m_vItemOptionLabels.empty() || m_vItemOptionClrs.empty()) {
        return;
    }
    // Hides the labels first, so an item with two options in a cell with four labels leaves the
    // last two hidden instead of showing old values.
    UpdateOptionLabel(false);
    std::size_t i = 0;
    for (const auto& [eStat, vOption] : m_vItem->a_dicItemOptions()) {
        if (i >= m_vItemOptionLabels.size()) {
            break;
        }
        // The index advances before the null test. An option without data therefore uses up its
        // label, which stays hidden, and later options keep their own positions.
        auto vLabel = m_vItemOptionLabels[i++];
        if (!vLabel || !vOption) {
            continue;
        }
        const float fRating = vOption->a_fOptionRating();
        SetActive(vLabel, true);
        vLabel->SetColor(
            At(m_vItemOptionClrs, static_cast<std::size_t>(JQ_FormulaData::GetOptionRATEtoINDEX(fRating))));
        ResetFormatKEY(vLabel, "text_key_ui_format_val", {JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
    }
}

void JQ_ItemCtrl::UpdateOptionLabel(bool bActive)
{
    for (const auto& vLabel : m_vItemOptionLabels) {
        SetActive(vLabel, bActive);
    }
}

// Fills each label with the same sample, coloured for an option rating of 1.0. An empty strText is
// replaced by the text for that rating. No item is needed, and m_vItem is not read.
void JQ_ItemCtrl::ResetSampleOptionLabel(const std::string& strText)
{
    const auto vColor =
        At(m_vItemOptionClrs, static_cast<std::size_t>(JQ_FormulaData::GetOptionRATEtoINDEX(1.0f)));
    const std::string strShown = strText.empty() ? JQ_FormulaData::GetOptionRATEtoSTR(1.0f) : strText;
    for (const auto& vLabel : m_vItemOptionLabels) {
        if (!vLabel) {
            continue;
        }
        SetActive(vLabel, true);
        vLabel->SetColor(vColor);
        vLabel->SetText(strShown);
    }
}

// Redraws from the remembered item after its options may have changed, using the big icon, or
// clears the cell if no item is remembered.
void JQ_ItemCtrl::ResetOptionChange()
{
    if (m_vItem) {
        ResetITEM(m_vItem, JQ_InventoryIconType::big);
    } else {
        EmptyItemUI();
    }
}

// Clears the display but not m_vItem, so a_vItem() still returns the last item afterwards. Code
// that empties a cell for good has to reset that separately.
void JQ_ItemCtrl::EmptyItemUI()
{
    if (m_vItemBG) {
        m_vItemBG->SetColor(kEmptyFrame);
    }
    SetActive(m_vItemIcon, false);
    SetActive(m_vItemName ? m_vItemName->GetObject() : nullptr, false);
    SetActive(m_vItemRarity ? m_vItemRarity->GetObject() : nullptr, false);
    for (std::size_t k = 0; k < m_strEquipSlotName.size(); ++k) {
        SetActive(At(m_vItemSlotSet, k), false);
    }
    SetActive(m_vItemUpgrade, false);
    SetActive(m_vItemUpgradeBG, false);
    SetActive(m_vItemReinforce, false);
    if (m_vItemElementIcon) {
        SetActive(m_vItemElementIcon, false);
        SetActive(m_vItemElementIcon->GetObject()->Parent(), false);
    }
    SetActive(m_vMaterialItemIcon, false);
    SetActive(m_vItemInfo, true);
    HideDifference();
    SetActive(m_vItemLock, false);
    UpdateOptionLabel(false);
}

// ---- Resource display ----

void JQ_ItemCtrl::ResetRecourceItem(JQ_ResourceType eType, int iCount, bool bRotate)
{
    if (!m_vMaterialItemIcon || !m_vMaterialItemLabel) {
        return;
    }
    SetActive(m_vMaterialItemIcon, true);
    m_vMaterialItemIcon->SetEnabled(true);
    SetActive(m_vMaterialItemLabel, true);
    m_vMaterialItemLabel->SetEnabled(true);
    // The item part and the material picture share the cell; ResetITEM and EmptyItemUI switch them
    // back.
    SetActive(m_vItemInfo, false);
    if (bRotate) {
        m_vMaterialItemIcon->GetObject()->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    }
    // Turns off each picture before one is chosen, since the cell may have shown another resource
    // earlier.
    for (const auto& vPicture : m_vSelectElemental) {
        SetActive(vPicture, false);
    }
    if (iCount > kPlainAmountMax) {
        // Integer division drops the remainder: 1,234,567 is passed on as 1234, and 1,000,000 as
        // 1000. An amount of exactly 999,999 still takes the plain branch.
        ResetFormatKEY(m_vMaterialItemLabel, "text_key_format_damge_unit", {iCount / 1000});
    } else {
        ResetWealth(m_vMaterialItemLabel, iCount);
    }
    const int iEntry = GetSelectElementalIndex(eType);
    if (iEntry >= 0) {
        SetActive(At(m_vSelectElemental, static_cast<std::size_t>(iEntry)), true);
    }
}

void JQ_ItemCtrl::ResetResourceItemUI(Shared<JQ_RandomResourceItem> vResource)
{
    auto vRow = vResource ? JQ_ResourceData::GetData(vResource->a_eType()) : nullptr;
    if (!vRow) {
        return;
    }
    if (m_vItemName) {
        m_vItemName->GetObject()->SetActive(true);
        ResetLocalizeKEY(m_vItemName, vRow->a_strNameKey());
        if (auto vLabel = LabelOf(m_vItemName)) {
            vLabel->SetColor(kWhite);
        }
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_vItemIcon && vResMGR) {
        // This instance is made just to get at its atlas. The visible icon is a copy of the icon
        // template that receives that atlas.
        auto vStone = vResMGR->Instantiate<engine::Sprite>(kElementStoneTemplate);
        auto vAtlas = vStone ? vStone->GetAtlas() : nullptr;
        auto vIconCtrl = vResMGR->a_vItemIconCtrl();
        auto vTemplate = vIconCtrl ? vIconCtrl->GetIcon(0) : nullptr;
        if (vAtlas && vTemplate) {
            auto vCopy = engine::Object::Instantiate(vTemplate->GetObject(), m_vItemIcon);
            m_vIconSprite = vCopy ? vCopy->GetComponent<engine::Sprite>() : nullptr;
            if (m_vIconSprite) {
                m_vIconSprite->SetAtlas(vAtlas);
                m_vIconSprite->SetSpriteName(vRow->a_strIconKey());
                SetActive(m_vIconSprite, true);
            }
        }
        // Destroyed whether or not an icon could be built, otherwise the helper instance would
        // stay behind after each call.
        if (vStone) {
            engine::Object::Destroy(vStone->GetObject());
        }
    }
    // The reinforce label is borrowed to show the resource amount, hidden at zero or below and
    // moved to a fixed offset for this use.
    if (m_vItemReinforce) {
        SetActive(m_vItemReinforce, vResource->a_iValue() > 0);
        m_vItemReinforce->SetText(std::to_string(vResource->a_iValue()));
        m_vItemReinforce->GetObject()->SetLocalPosition(glm::vec3(0.0f, -40.0f, 0.0f));
    }
}

// Turns the rarity label into a grade range from iMIN to iMAX. The change is one-way:
// m_vItemRarity is gone afterwards, so a second call stops at the label test and later ResetITEM
// calls skip the rarity text.
void JQ_ItemCtrl::ResetStagePrepareItem(int iMIN, int iMAX)
{
    if (m_vItemElementIcon) {
        SetActive(m_vItemElementIcon->GetObject()->Parent(), false);
    }
    // Wraps the translated grade name in a colour tag that the closing [-] ends, so both ends of
    // the range can have their own colour within one label. Grade 2 looks up text_key_rarity3.
    auto MakeText = [](int iGrade) {
        const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
        return "[" + JQ_ResMGR::GetRatingColorHex(eGrade) + "]" +
               engine::Localization::Get(GetGradeName(eGrade)) + "[-]";
    };
    // Fetched before the localize component is destroyed, because the label is reached through it.
    auto vLabel = LabelOf(m_vItemRarity);
    if (!vLabel) {
        return;
    }
    vLabel->GetObject()->SetActive(true);
    vLabel->SetColor(kWhite);
    vLabel->SetWidth(100);
    // Without its localize component the label keeps the text set here.
    engine::Component::Destroy(m_vItemRarity);
    m_vItemRarity = nullptr;
    if (vLabel->GetObject()->IsActiveInHierarchy()) {
        ResetFormatKEY(vLabel, "text_key_format_val_swungdesh_val", {MakeText(iMIN), MakeText(iMAX)});
    }
}

// ---- Clicks ----

void JQ_ItemCtrl::OnItemClick()
{
    // The role set through a_eUIType picks the handler. Roles not listed, detailinfo among them,
    // ignore the click.
    switch (m_eUIType) {
    case JQ_EventUIType::none:
        if (auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>()) {
            vAtlas->OnClickEquipItem(SelfAs<JQ_ItemCtrl>(), nullptr);
        }
        return;
    case JQ_EventUIType::itemlist:
        OnShowDetailPopup();
        return;
    case JQ_EventUIType::growlist:
        OnClickGrowItem();
        return;
    case JQ_EventUIType::itemmix:
        OnClickMixItem();
        return;
    case JQ_EventUIType::transcend:
        OnClickTranscendItem();
        return;
    case JQ_EventUIType::sell_all:
        OnClickSellAllItem();
        return;
    case JQ_EventUIType::option_change:
        OnClickOptionChange();
        return;
    case JQ_EventUIType::ancientforce:
        OnClickAncientForceItem();
        return;
    default:
        return;
    }
}

// Hands over the remembered item, whereas the handlers below pass the cell itself so that the
// screen can also change its marks. Like them, it does nothing when the expected screen is not the
// current one.
void JQ_ItemCtrl::OnShowDetailPopup()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnShowDetailInfoItem(m_vItem);
    }
}

void JQ_ItemCtrl::OnClickGrowItem()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnClickGrowItem(SelfAs<JQ_ItemCtrl>());
    }
}

void JQ_ItemCtrl::OnClickMixItem()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnClickMixItem(SelfAs<JQ_ItemCtrl>());
    }
}

void JQ_ItemCtrl::OnClickTranscendItem()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnClickTranscendItem(SelfAs<JQ_ItemCtrl>());
    }
}

void JQ_ItemCtrl::OnClickSellAllItem()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnClickSellAllItem(SelfAs<JQ_ItemCtrl>());
    }
}

void JQ_ItemCtrl::OnClickOptionChange()
{
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnClickOption(SelfAs<JQ_ItemCtrl>());
    }
}

void JQ_ItemCtrl::OnClickAncientForceItem()
{
    if (auto vAncient = JQ_UIBase::a_vCurrentUI().As<JQ_AncientForceUI>()) {
        vAncient->ResetItemInfo(SelfAs<JQ_ItemCtrl>());
    }
}

// ---- Material mark and prices ----

bool JQ_ItemCtrl::GetMaterialSetEnabled()
{
    // Templates used for material choice carry the mark; a missing one answers false.
    return m_vItemMaterialSet && m_vItemMaterialSet->IsActiveSelf();
}

// Gives the same answer as GetMaterialSetEnabled: the mark's own active flag, and false when the
// template has no mark.
bool JQ_ItemCtrl::GetStateMaterialSetEnabled()
{
    return m_vItemMaterialSet && m_vItemMaterialSet->IsActiveSelf();
}

void JQ_ItemCtrl::SetMaterialSetEnabled(bool bEnabled)
{
    if (!m_vItemMaterialSet) {
        return;
    }
    m_vItemMaterialSet->SetActive(bEnabled);
    // The price is hidden when the mark is set as well as when it is cleared. SetMaterialSellPrice
    // must therefore be called after this method for the price to be seen.
    SetActive(m_vItemSellPrice, false);
}

void JQ_ItemCtrl::SetMaterialSellPrice(int iPrice)
{
    if (!m_vItemSellPrice) {
        return;
    }
    SetActive(m_vItemSellPrice, true);
    m_vItemSellPrice->SetText(InsertComma(std::to_string(iPrice)));
}

// Uses the material mark to show the equipped state, so GetMaterialSetEnabled returns true for an
// equipped cell that has the mark.
void JQ_ItemCtrl::AncientForceEquipItem(bool bEquip)
{
    SetActive(m_vItemSellPrice, false);
    SetActive(m_vItemMaterialSet, bEquip);
}

void JQ_ItemCtrl::a_vAutoSell(bool bActive)
{
    if (!m_vAutoSellMark) {
        return;
    }
    m_vAutoSellMark->SetActive(bActive);
    // Hiding the mark needs no price, and showing it without an item leaves the mark on but the
    // price text untouched.
    if (!bActive || !m_vSellCost || !m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    // Without a core-level row there is no price to show.
    auto vCoreLevel = JQ_CoreLevelData::GetCoreLevelData(m_vItem->GetItemCoreLevel(true));
    if (!vCoreLevel) {
        return;
    }
    // The rate is applied in floating point and the cast cuts off the fraction: a sale price of
    // 125 with a rate of 1.5 gives 187.5 and shows 187.
    const auto lPrice = static_cast<std::int64_t>(static_cast<float>(vCoreLevel->a_iSalePrice()) *
                                                  m_vItem->a_vItemData()->a_fCostRate());
    ResetFormatKEY(m_vSellCost, "text_key_ui_format_wealth", {lPrice});
}

// ---- Parts of the cell ----

Ref<engine::Object> JQ_ItemCtrl::GetDifferIcon(JQ_DifferType eType)
{
    // The enum value is the index, so the template has to list the up icon first and the down icon
    // second; GetDifferValue relies on the same order.
    return At(m_vItemDifferIconSet, static_cast<std::size_t>(eType));
}

Ref<engine::Label> JQ_ItemCtrl::GetDifferValue(JQ_DifferType eType)
{
    return At(m_vItemDifferValueSet, static_cast<std::size_t>(eType));
}

// Searches under the holder rather than returning m_vIconSprite, so it can also find a sprite that
// was placed there before any icon was made. Null when the cell has no holder.
Ref<engine::Sprite> JQ_ItemCtrl::a_vItemIcon() const
{
    return m_vItemIcon ? m_vItemIcon->GetComponentInChildren<engine::Sprite>(true) : nullptr;
}

void JQ_ItemCtrl::SetWhiteBack(float fDelay)
{
    if (!m_vWhiteBack) {
        return;
    }
    m_vWhiteBack->SetDelay(fDelay);
    // Rewinds before playing so that a repeated call runs the flash from its start rather than
    // from where the last one ended.
    m_vWhiteBack->ResetToBeginning();
    m_vWhiteBack->PlayForward();
}

void JQ_ItemCtrl::ResetOnTween(bool bActive)
{
    SetActive(m_vFillamount, bActive);
}

void JQ_ItemCtrl::OnSubHideObject(JQ_SubHideType eType)
{
    for (std::size_t i = 0; i < m_vSubHide.size(); ++i) {
        // Exactly the part whose index equals eType stays on: with three parts, type 1 shows the
        // middle one. A type beyond the list hides them all.
        SetActive(m_vSubHide[i], i == static_cast<std::size_t>(eType));
    }
}

// ---- Card backs, used by the shop result popup ----

void JQ_ItemCtrl::ActiveBackSprite(bool bActive, int iIndex)
{
    // A negative index is ignored here, because converting it to size_t would turn it into a huge
    // position.
    if (iIndex >= 0) {
        SetActive(At(m_vBackSprite, static_cast<std::size_t>(iIndex)), bActive);
    }
}

// Changes the depth but not the active flags, so GetActiveBackSprite still returns false for backs
// that were showing.
void JQ_ItemCtrl::DisableBackSprite()
{
    for (const auto& vBack : m_vBackSprite) {
        if (vBack) {
            vBack->SetDepth(-1);
        }
    }
}

bool JQ_ItemCtrl::GetActiveBackSprite()
{
    for (const auto& vBack : m_vBackSprite) {
        // One back whose own flag is active is enough to answer false. Missing entries are skipped
        // and count as hidden.
        if (vBack && vBack->GetObject()->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}
