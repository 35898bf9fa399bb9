/*
 * Redraws the atlas screen's panels from the current selection, fills the list of collection
 * items, and runs the package purchase through to its result window. The stat and chemistry panels
 * read the selected class's character data and the preview gear, so both must be up to date before
 * these methods run. Element rows and set-bonus rows share the same name and value lists, split by
 * row index. The price step writes the shop, group and set ids into the shared package data, and
 * the purchase step later reads the shop id from there. The selected item control links the item
 * panel to later grade and level changes.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ChemiPackage.h"
#include "game/inventory/JQ_ChemiPackageResultCtrl.h"
#include "game/inventory/JQ_ChemiPackgeData.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_RealPrice.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"

namespace {

constexpr const char* kBigItem = "Prefabs/UI/Common/ui_item";
constexpr const char* kSmallItem = "Prefabs/UI/Common/ui_item_small";
constexpr const char* kResultWindow = "Prefabs/UI/Common/popup_chemipackage_result";

bool IsElement(JQ_ElementType eType)
{
    // JQ_ElementType is stored in an unsigned byte, so a value can't be negative and one
    // comparison with the upper end is enough.
    return static_cast<int>(eType) < static_cast<int>(JQ_ElementType::Count);
}

// The price text of a shop row: the store's own price when it knows the product.
std::string PriceText(const JQ_ShopData& vShop)
{
    const std::string strPrefix = vShop.a_ePriceType() == JQ_ShopPriceType::cash ? "\\ " : "";
    const std::string strPlain = engine::Format(
        "{0} {1}", {strPrefix, JQ_OBJBase::InsertComma(std::to_string(vShop.a_iPriceValue()))});
    auto vPurchase = JQ_IAPPurchaseMGR::a_inst();
    // Without a SKU, a purchase manager or a matching store entry, the chart's own price value is
    // shown instead.
    if (vShop.a_strSKU().empty() || !vPurchase) {
        return strPlain;
    }
    const auto& dicSKUs = vPurchase->a_dicSKUs();
    auto vFound = dicSKUs.find(vShop.a_strSKU());
    if (vFound == dicSKUs.end()) {
        return strPlain;
    }
    const JQ_RealPrice& vPrice = vFound->second;
    // A KRW price is cut to whole units and grouped again, so a store string of "4900.00" is
    // handled as 4900. Other currencies show the store's string unchanged after the currency code,
    // because its decimals matter there.
    if (vPrice.a_strCurrency() == "KRW") {
        const double dValue = std::strtod(vPrice.a_strRealPrice().c_str(), nullptr);
        // Text that doesn't parse gives 0 from strtod. Infinity and NaN are caught first because
        // casting either to an integer is undefined behaviour.
        const long long lWhole = std::isfinite(dValue) ? static_cast<long long>(std::trunc(dValue)) : 0;
        return engine::Format("\\ {0}", {JQ_OBJBase::InsertComma(std::to_string(lWhole))});
    }
    return engine::Format("{0} {1}", {vPrice.a_strCurrency(), vPrice.a_strRealPrice()});
}

} // namespace

// ---- Panels after a preview change ----

void JQ_ItemAtlasUI::ResetEquipItem()
{
    // Slot i shows gear i, so both arrays must keep the same slot order. The loop ends at the
    // shorter one, and a control that no longer exists is passed over.
    for (std::size_t i = 0; i < m_vItemCtrl.size() && i < m_vGEARs.size(); ++i) {
        if (auto vSlot = m_vItemCtrl[i].TryLock()) {
            vSlot->ResetITEM(m_vGEARs[i], JQ_InventoryIconType::small);
        }
    }
}

void JQ_ItemAtlasUI::ResetChemiLine()
{
    if (auto vLine = m_vChemiLine.TryLock()) {
        vLine->ResetChemiLine(m_vGEARs, a_vSelectedChar());
    }
}

void JQ_ItemAtlasUI::ResetGradeColorSprite()
{
    // Sprites pair with gear by index, as the slots do. A position without gear keeps the colour
    // it had.
    for (std::size_t i = 0; i < m_vGradeColorSprite.size() && i < m_vGEARs.size(); ++i) {
        auto vSprite = m_vGradeColorSprite[i].TryLock();
        if (vSprite && m_vGEARs[i]) {
            // The rating colour comes as bytes from 0 to 255 and the sprite takes floats from 0 to
            // 1, so a channel of 51 becomes 0.2.
            const glm::u8vec4 vColor = JQ_ResMGR::GetRatingColor(m_vGEARs[i]->a_eGrade());
            vSprite->SetColor(glm::vec4(vColor) / 255.0f);
        }
    }
}

void JQ_ItemAtlasUI::ResetGearExplain()
{
    if (auto vGroup = GroupRow()) {
        // Set 0 takes the group's first explanation key and any other set index takes the second.
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::select_group_explain_label),
                         m_iCurrentSelectSet == 0 ? vGroup->a_strSetKey1() : vGroup->a_strSetKey2());
    }
}

void JQ_ItemAtlasUI::ResetChemiMainLabel(JQ_ElementType eElementType)
{
    auto vDB = SelectedDB();
    const auto iElement = static_cast<std::size_t>(eElementType);
    // Row 0 is element attack and row 1 element defence. ResetChemiSubLabel starts at row 2 of the
    // same lists, so adding a row here means moving its start as well.
    const std::array<std::pair<const std::vector<std::string>*, JQ_StatType>, 2> vRows{
        {{&m_vElementAPKey, JQ_StatType::ElementAP}, {&m_vElementDPKey, JQ_StatType::ElementDP}}};
    for (std::size_t k = 0; k < vRows.size(); ++k) {
        auto vName = At(m_vChemistryName, k);
        ResetLocalizeKEY(vName, At(*vRows[k].first, iElement));
        // With no character data the names and colours still change to the new element, while the
        // values keep their last text.
        if (vDB) {
            ResetWealth(At(m_vChemistryValue, k),
                        vDB->GetCharChemiElementSTAT(vRows[k].second, eElementType));
        }
        ResetElementColor(vName, eElementType);
    }
}

void JQ_ItemAtlasUI::ResetElementIcon(Ref<engine::Localize> vLocalizeAP, Ref<engine::Localize> vLocalizeDP,
                                      JQ_ElementType eType)
{
    // The label is looked up on the same object as its Localize component, because the icon's
    // position is worked out from the label's width.
    auto vLabelAP = vLocalizeAP ? vLocalizeAP->GetObject()->GetComponent<engine::Label>() : nullptr;
    auto vLabelDP = vLocalizeDP ? vLocalizeDP->GetObject()->GetComponent<engine::Label>() : nullptr;
    const auto iElement = static_cast<std::size_t>(eType);
    auto vNameIcon = At(m_vElementNameIcon, iElement);
    auto vValueIcon = At(m_vElementValueIcon, iElement);
    auto vNameSprite = vNameIcon ? vNameIcon->GetComponent<engine::Sprite>() : nullptr;
    auto vValueSprite = vValueIcon ? vValueIcon->GetComponent<engine::Sprite>() : nullptr;
    // All four parts must be found before anything is hidden. A failed lookup therefore leaves the
    // icons as they were instead of blanking them.
    if (!vLabelAP || !vLabelDP || !vNameSprite || !vValueSprite) {
        return;
    }
    // Both lists hold one icon per element, so every icon is switched off before the chosen pair
    // is switched on. Otherwise the previous element's icon would stay visible beside the new one.
    for (const auto& vIcon : m_vElementNameIcon) {
        SetActive(vIcon, false);
    }
    for (const auto& vIcon : m_vElementValueIcon) {
        SetActive(vIcon, false);
    }
    SetActive(vNameIcon, true);
    SetActive(vValueIcon, true);
    const auto fPlace = [](const Ref<engine::Label>& vLabel, const Ref<engine::Sprite>& vSprite) {
        // The icon goes just past the text: label width plus half the sprite width in whole units.
        // A label 120 wide with a sprite 41 wide gives 120 + 20 = 140. The width is read once, so
        // text that changes afterwards needs another call to move the icon.
        const int iX = static_cast<int>(vLabel->Width()) + static_cast<int>(vSprite->Width()) / 2;
        vSprite->GetObject()->SetLocalPosition(glm::vec3(static_cast<float>(iX), 0.0f, 0.0f));
    };
    fPlace(vLabelAP, vNameSprite);
    fPlace(vLabelDP, vValueSprite);
}

void JQ_ItemAtlasUI::ResetElementColor(Ref<engine::Localize> vLocalize, JQ_ElementType eType)
{
    if (!vLocalize || !IsElement(eType)) {
        return;
    }
    auto vLabel = vLocalize->GetObject()->GetComponent<engine::Label>();
    const auto iElement = static_cast<std::size_t>(eType);
    // The colour list is filled separately from the enum, so its size is checked too. An element
    // without a colour leaves the label as it is.
    if (vLabel && iElement < m_vElementColor.size()) {
        vLabel->SetColor(m_vElementColor[iElement]);
    }
}

void JQ_ItemAtlasUI::ResetChemiSubLabel()
{
    auto vDB = SelectedDB();
    if (!vDB) {
        return;
    }
    // Rows 0 and 1 belong to the element attack and defence written by ResetChemiMainLabel.
    std::size_t iRow = 2;
    for (const auto& [eStat, iValue] : vDB->a_dicChemiSetSTATs()) {
        ResetWealth(At(m_vChemistryValue, iRow), iValue);
        ++iRow;
    }
    if (auto vGroup = GroupRow()) {
        ResetLocalizeKEY(At(m_vChemistryName, 2), JQ_FormulaData::GetStatTypename(vGroup->a_eSetStat1()));
        ResetLocalizeKEY(At(m_vChemistryName, 3), JQ_FormulaData::GetStatTypename(vGroup->a_eSetStat2()));
    }
}

void JQ_ItemAtlasUI::ResetCurrentStat(JQ_ElementType eElementType)
{
    auto vDB = SelectedDB();
    if (!vDB) {
        return;
    }
    const auto& dicChemi = vDB->a_dicChemiSetSTATs();
    const auto& vBase = a_iBaseStat();
    const auto iElement = static_cast<std::size_t>(eElementType);
    for (std::size_t k = 0; k < m_vOutput.size(); ++k) {
        const JQ_StatType eStat = m_vOutput[k];
        // Leaves only what the gear itself gives: the full stat, less the chemistry set bonus,
        // less the class's bare value. A total of 500 with a set bonus of 60 and a bare value of
        // 240 shows 200.
        std::int64_t lValue = vDB->GetSTAT(eStat);
        if (auto vFound = dicChemi.find(eStat); vFound != dicChemi.end()) {
            lValue -= vFound->second;
        }
        const auto iStat = static_cast<std::size_t>(eStat);
        // Bare values are kept for the first m_iBaseStatCount stats only. A stat numbered beyond
        // them skips this subtraction, which also keeps the index inside the array.
        if (iStat < vBase.size()) {
            lValue -= vBase[iStat];
        }
        // The size of the difference is shown without its sign, so -15 reads as 15.
        ResetWealth(At(m_vEquipStateValue, k), std::llabs(lValue));
        std::string strKey;
        // Element attack and defence are named after the element passed in, such as the one the
        // set carries, so their keys come from the per-element lists. Other stats have one fixed
        // name.
        if (eStat == JQ_StatType::ElementAP) {
            strKey = At(m_vElementAPKey, iElement);
        } else if (eStat == JQ_StatType::ElementDP) {
            strKey = At(m_vElementDPKey, iElement);
        } else {
            strKey = JQ_FormulaData::GetStatTypename(eStat);
        }
        ResetLocalizeKEY(At(m_vEquipStateName, k), strKey);
    }
}

void JQ_ItemAtlasUI::OnClickQuestionMark(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl) {
        return;
    }
    auto vGroup = GroupRow();
    std::string strKey;
    // Button index 0 explains the category and 1 the group. Any other index, or a selection
    // without a group row, still opens the box but with empty text, and the localization lookup is
    // skipped.
    if (vGroup && vCtrl->a_iIndex() == 0) {
        strKey = vGroup->a_strCategoryKey();
    } else if (vGroup && vCtrl->a_iIndex() == 1) {
        strKey = vGroup->a_strGroupKey();
    }
    MessageBox(JQ_MBType::OneButton, strKey.empty() ? std::string() : engine::Localization::Get(strKey),
               {"text_key_ui_ok"}, {{}}, false);
}

// ---- Package price ----

void JQ_ItemAtlasUI::ResetChemiPackageCost()
{
    // The basic view sells nothing, so it leaves the package data, the price and the buy button
    // alone.
    if (m_eAtlasType != JQ_AtlasType::package) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vChart = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::ChemiPackage) : nullptr;
    if (!vChart) {
        return;
    }
    Shared<JQ_ShopData> vShopRow;
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        const auto& dicShop = vShopMGR->a_dicShop();
        if (auto vTab = dicShop.find(JQ_ShopTabType::chemi_package); vTab != dicShop.end()) {
            for (const auto& vEntry : vTab->second) {
                auto vData = vEntry ? vEntry->a_vShopData() : nullptr;
                // The shop's rank counts from 0 while the selected grade counts from 1, so grade 5
                // looks for rank 4. The first matching row wins.
                if (vData && vData->a_iRank() == m_iCurrentSelectGrade - 1) {
                    vShopRow = vData;
                    break;
                }
            }
        }
    }
    // A grade not on sale must not keep the last grade's shop id: Purchase would buy it.
    m_vChemiPackageDATA->a_iShopID(vShopRow ? vShopRow->a_iID() : 0);
    // Packages are sold per class, so the id must come from the selected class's own group row.
    // GroupRow would give the first class's row, and the package match below would compare against
    // the wrong id.
    auto vClassGroup = ClassGroupRow();
    m_vChemiPackageDATA->a_iGroupID(vClassGroup ? vClassGroup->a_iID() : 0);
    m_vChemiPackageDATA->a_btSetID(static_cast<std::uint8_t>(m_iCurrentSelectSet));
    auto vCost = GetLabel(JQ_AtlasLabelType::chemi_package_cost_label);
    // With no shop row the loop below never writes the label, so the old grade's price has to be
    // cleared here.
    if (!vShopRow && vCost) {
        vCost->SetText({});
    }
    bool bOnSale = false;
    for (const auto& [iID, vData] : vChart->GetDIC()) {
        auto vPackage = vData.As<JQ_ChemiPackage>();
        // A package fits when group, grade and class all agree. Its grade counts from 0 and its
        // class from 1, the reverse of the selection: selected grade 5 and character 0 need a
        // package with grade 4 and class 1.
        if (!vPackage || !vShopRow || vPackage->a_iGroupID() != m_vChemiPackageDATA->a_iGroupID() ||
            vPackage->a_iGrade() + 1 != m_iCurrentSelectGrade ||
            vPackage->a_iClass() != m_iCurrentSelectCharacter + 1) {
            continue;
        }
        // Set before the label check, so the buy button still appears for a package on sale when
        // the template has no price label.
        bOnSale = true;
        const std::string strPrice = PriceText(*vShopRow);
        if (!vCost) {
            continue;
        }
        // A value of 1 puts the pick text before the price and 0 shows the price alone. Any other
        // value leaves the label's text untouched.
        if (vPackage->a_btGameble() == 1) {
            vCost->SetText(engine::Localization::Get("text_key_ui_pick") + " " + strPrice);
        } else if (vPackage->a_btGameble() == 0) {
            vCost->SetText(strPrice);
        }
    }
    // A grade with no package for this set offers no purchase: a blank button would ask
    // and then buy nothing.
    SetActive(m_vChemiPackageBuyButton, bOnSale);
    SetActive(m_vChemiPackageNotForSale, !bOnSale);
    ResetChemiPackageExplain();
}

void JQ_ItemAtlasUI::ResetChemiPackageExplain()
{
    auto vGroup = GroupRow();
    // Category values start at 1 and the key list at 0, so category 1 reads entry 0.
    const std::string strCategory =
        engine::Localization::Get(At(m_strCategoryKEYs, static_cast<int>(m_eCurrentSelectCategory) - 1));
    const std::string strGroup =
        vGroup ? engine::Localization::Get(vGroup->a_strNameSetKey()) : std::string();
    ResetFormatKEY(GetLabel(JQ_AtlasLabelType::chemi_package_explain),
                   "text_key_ui_chemi_package_sub_explain1", {strCategory, strGroup});
}

// ---- Item panel and item list ----

void JQ_ItemAtlasUI::ActiveDefaultMenu(bool bActive)
{
    if (auto vInfo = m_vUserItemInfoCtrl.TryLock()) {
        SetActive(vInfo->GetObject(), bActive);
    }
    // The package view has no item list to swap in, so only the info panel is switched there.
    if (m_eAtlasType == JQ_AtlasType::package) {
        return;
    }
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_itemlist), bActive);
    for (const auto& vHide : m_vHideSetting) {
        // These objects take the opposite state: they make room while the item list is open and
        // return when it closes.
        SetActive(vHide, !bActive);
    }
}

void JQ_ItemAtlasUI::OnClickEquipItem(Ref<JQ_ItemCtrl> vItemCtrl, Ref<engine::Object> vObj)
{
    // An empty or vanished slot leaves the gear null. The panel still opens and is reset with no
    // item, and no list is built.
    auto vSlot = vItemCtrl.TryLock();
    auto vGear = vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
    ActiveDefaultMenu(true);
    if (auto vInfo = m_vUserItemInfoCtrl.TryLock()) {
        vInfo->ResetItemInfo(vGear, std::string(), nullptr);
        vInfo->ResetAtlasSampleOptionLabel({}, m_eAtlasType);
        vInfo->ActiveOptionLabel(true);
    }
    // ChangeItem reads this later to know which item a new grade or level applies to, so it has to
    // follow every opened item, including a listed one.
    m_vSelectItemCtrl = vItemCtrl;
    auto vRow = vGear ? vGear->a_vItemData() : nullptr;
    // A preview slot passes no object, and the list is hidden whenever a grade or level
    // list opens, so the rebuild on a choice alone would never fill it: a preview slot
    // lists its kind as it opens. A tap on a listed item only shows that item.
    const bool bPreviewSlot =
        vSlot && std::find(m_vItemCtrl.begin(), m_vItemCtrl.end(), vItemCtrl) != m_vItemCtrl.end();
    if (m_eAtlasType == JQ_AtlasType::basic && (vObj || bPreviewSlot) && vRow) {
        ResetInventoryItem(vRow->a_eKind(), vRow->a_eElementType());
    }
}

void JQ_ItemAtlasUI::ResetInventoryItem(JQ_ItemKind eKindType, JQ_ElementType eElementType)
{
    // The element doesn't narrow the list. Items of the kind are listed for all elements, and
    // Compare groups them by element instead.
    static_cast<void>(eElementType);
    // Old entries go first, before the lookups that can end the call, so a failed rebuild doesn't
    // leave another kind's items on show.
    ClearInventory();
    auto vDB = SelectedDB();
    auto vBig = GetGrid(JQ_AtlasGridType::big);
    auto vSmall = GetGrid(JQ_AtlasGridType::small);
    if (!vDB || !vBig || !vSmall) {
        return;
    }
    const std::string strSample = m_eAtlasType == JQ_AtlasType::basic ? std::string() : std::string("?");
    for (const auto& vRow : JQ_ItemData::a_vBookItemData()) {
        // Only rows of the requested kind that the selected class can wear are listed.
        if (!vRow || vRow->a_eKind() != eKindType || !vDB->CheckClassCode(vRow->a_iClassCode())) {
            continue;
        }
        auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow);
        if (!vGear) {
            continue;
        }
        // The grade enum counts from 0 and the selection from 1, so selected grade 5 is stored as
        // 4. Grade and level must both be set before UpdateSTATs, which works the stats out from
        // them.
        vGear->a_eGrade(static_cast<JQ_ItemGradeType>(m_iCurrentSelectGrade - 1));
        vGear->a_iUpgrade(m_iCurrentSelectLevel);
        vGear->UpdateSTATs();
        // Each row gets one entry in the big grid and one in the small grid, both showing the same
        // gear object. Filling the two together lets ChangeShowType switch layouts without a
        // rebuild.
        const std::array<std::pair<Ref<engine::Grid>, std::pair<const char*, JQ_InventoryIconType>>, 2>
            vKinds{{{vBig, {kBigItem, JQ_InventoryIconType::big}},
                    {vSmall, {kSmallItem, JQ_InventoryIconType::small}}}};
        for (const auto& [vGrid, vKind] : vKinds) {
            auto vItem = AddDynamicUI(vKind.first, vGrid->GetObject());
            if (!vItem) {
                break;
            }
            auto vCtrl = vItem->GetComponent<JQ_ItemCtrl>();
            if (!vCtrl) {
                // An entry without its control can't show an item, so it is removed again. The
                // break leaves only this row's two layouts, and the next row is still tried.
                DestroyUI(vItem);
                break;
            }
            vCtrl->ResetITEM(vGear, vKind.second);
            vCtrl->ResetSampleOptionLabel(strSample);
        }
    }
    auto vSelf = SelfAs<JQ_ItemAtlasUI>();
    // The grid keeps this function after the call ends, so it holds a handle to the screen instead
    // of a raw pointer. Once the screen is gone, every comparison answers false.
    const auto fCompare = [vSelf](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
        auto vUI = vSelf.TryLock();
        return vUI && vUI->Compare(a, b) < 0;
    };
    for (const auto& vGrid : {vBig, vSmall}) {
        // The comparison has to be in place before Reposition, which lays the new entries out in
        // that order.
        vGrid->SetCompare(fCompare);
        vGrid->Reposition();
    }
    if (auto vScroll = GetScrollView(JQ_AtlasScrollViewType::item_list)) {
        // The scroll object and the panel's clip offset move together while scrolling, so both go
        // back to zero. Resetting just one would show the new list shifted against its clip area.
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        if (auto vPanel = vScroll->GetPanel()) {
            vPanel->SetClipOffset(glm::vec2(0.0f));
        }
    }
}

void JQ_ItemAtlasUI::ClearInventory()
{
    auto vBig = GetGrid(JQ_AtlasGridType::big);
    auto vSmall = GetGrid(JQ_AtlasGridType::small);
    // Both grids are needed, and neither is emptied when one is missing, so the two layouts keep
    // matching contents.
    if (!vBig || !vSmall) {
        return;
    }
    for (const auto& vGrid : {vBig, vSmall}) {
        for (const auto& vChild : vGrid->GetObject()->Children()) {
            DestroyUI(vChild);
        }
    }
}

int JQ_ItemAtlasUI::Compare(Ref<engine::Object> vTr1, Ref<engine::Object> vTr2)
{
    auto vCtrl1 = vTr1 ? vTr1->GetComponent<JQ_ItemCtrl>() : nullptr;
    auto vCtrl2 = vTr2 ? vTr2->GetComponent<JQ_ItemCtrl>() : nullptr;
    auto vItem1 = vCtrl1 ? vCtrl1->a_vItem() : nullptr;
    auto vItem2 = vCtrl2 ? vCtrl2->a_vItem() : nullptr;
    // Entries without an item or its data row count as equal to anything, since there is nothing
    // to order them by.
    if (!vItem1 || !vItem2 || !vItem1->a_vItemData() || !vItem2->a_vItemData()) {
        return 0;
    }
    const int iElement1 = static_cast<int>(vItem1->GetElementType(false, nullptr));
    const int iElement2 = static_cast<int>(vItem2->GetElementType(false, nullptr));
    // Element decides first and the set group only breaks ties. An item of element 1 in group 30
    // comes before one of element 2 in group 10.
    if (iElement1 != iElement2) {
        return iElement1 < iElement2 ? -1 : 1;
    }
    const int iGroup1 = vItem1->a_vItemData()->a_iSetGroup();
    const int iGroup2 = vItem2->a_vItemData()->a_iSetGroup();
    return iGroup1 == iGroup2 ? 0 : (iGroup1 < iGroup2 ? -1 : 1);
}

void JQ_ItemAtlasUI::ChangeShowType(Ref<engine::Sprite> vSprite)
{
    auto vBig = GetGrid(JQ_AtlasGridType::big);
    auto vSmall = GetGrid(JQ_AtlasGridType::small);
    if (!vBig || !vSmall) {
        return;
    }
    if (auto vScroll = GetScrollView(JQ_AtlasScrollViewType::item_list)) {
        vScroll->ResetPosition();
    }
    for (const auto& vGrid : {vBig, vSmall}) {
        // Each grid's own active flag is flipped, so exactly one shows only as long as the two
        // start in opposite states.
        vGrid->GetObject()->SetActive(!vGrid->GetObject()->IsActiveSelf());
    }
    if (vSprite) {
        // Read after the flip, so the button's sprite matches the layout now on show: btn_array_2
        // for the big grid and btn_array_3 for the small one.
        vSprite->SetSpriteName(vBig->GetObject()->IsActiveSelf() ? "btn_array_2" : "btn_array_3");
    }
}

void JQ_ItemAtlasUI::ChangeItem(JQ_ChangeType eType)
{
    auto vSlot = m_vSelectItemCtrl.TryLock();
    auto vItem = vSlot ? vSlot->a_vItem() : nullptr;
    if (!vItem) {
        return;
    }
    // Only the property just chosen is written, so the item keeps its other one. Stats are then
    // recalculated before the panel reads them.
    if (eType == JQ_ChangeType::grade) {
        vItem->a_eGrade(static_cast<JQ_ItemGradeType>(m_iCurrentSelectGrade - 1));
    } else {
        vItem->a_iUpgrade(m_iCurrentSelectLevel);
    }
    vItem->UpdateSTATs();
    // Passing the screen's own object marks this as a rebuild, so in the basic view the list is
    // refilled at the new grade and level even when the open item came from the list.
    OnClickEquipItem(m_vSelectItemCtrl, GetObject());
}

// ---- Package purchase and its result ----

void JQ_ItemAtlasUI::OnClickChemiPackage()
{
    // The callback is given by name, so renaming OnAPIShopPurchase means changing this string too.
    // Only the first button carries it, and cancel does nothing further.
    auto vBuy = CreateEventDelegate(SelfAs<JQ_ItemAtlasUI>(), "OnAPIShopPurchase");
    MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_shop_purchase_check"),
               {"text_key_ui_purchase", "text_key_ui_cancel"}, {{vBuy}, {}}, true);
}

void JQ_ItemAtlasUI::OnAPIShopPurchase()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vPurchase = JQ_IAPPurchaseMGR::a_inst();
    const int iShopID = m_vChemiPackageDATA->a_iShopID();
    // An id of 0 is what ResetChemiPackageCost stores when the selected grade has no shop row, so
    // nothing is bought then.
    if (!vShopMGR || !vPurchase || iShopID == 0 || !vShopMGR->GetShopData(iShopID)) {
        return;
    }
    // The type must be set before Purchase, because the call itself passes no shop row and the
    // type is what ties it to this screen.
    vPurchase->a_ePurchaseType(JQ_IAPPurchaseMGR::PurchaseType::ATLAS);
    vPurchase->Purchase(nullptr);
}

void JQ_ItemAtlasUI::OnAPIComplete(Shared<JQ_GearItem> vGear)
{
    if (!vGear) {
        return;
    }
    auto vWindow = AddDynamicUI(kResultWindow, PopupParent());
    auto vResult = vWindow ? vWindow->GetComponent<JQ_ChemiPackageResultCtrl>() : nullptr;
    if (!vResult) {
        // A window that lacks its controller could neither roll nor be driven, so it is removed
        // rather than left over the screen.
        if (vWindow) {
            DestroyUI(vWindow);
        }
        return;
    }
    // Init hands over the screen and the granted gear, which the rolling needs, so it has to come
    // first.
    vResult->Init(SelfAs<JQ_ItemAtlasUI>(), vGear);
    vResult->ResetChangeRollingState();
}

void JQ_ItemAtlasUI::ResetArrow(bool bActive)
{
    SetActive(GetObject(JQ_AtlasObjectType::arrow_l), bActive);
    SetActive(GetObject(JQ_AtlasObjectType::arrow_r), bActive);
}

void JQ_ItemAtlasUI::ResetElementIcon(JQ_ElementType eType)
{
    auto vIcon = GetSprite(JQ_AtlasSpriteType::element_icon);
    if (!vIcon) {
        return;
    }
    SetActive(vIcon->GetObject(), true);
    // Names are picked by element value, so their order must follow JQ_ElementType. A value past
    // the fifth still shows the icon but keeps its previous sprite.
    static const std::array<const char*, 5> kNames{"element_fire", "element_ice", "element_electronic",
                                                   "element_poison", "element_dark"};
    const auto iElement = static_cast<std::size_t>(eType);
    if (iElement < kNames.size()) {
        vIcon->SetSpriteName(kNames[iElement]);
    }
}
