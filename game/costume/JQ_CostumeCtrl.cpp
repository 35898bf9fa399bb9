/*
 * Draws a costume card and turns taps on it into callbacks or account requests. ResetITEM binds
 * the character, costume and shop entry, then UpdateITEM redraws each part from that state for one
 * gear set. The switch taps send a select request and, once it ends, notify the card's owner
 * instead of redrawing the card themselves. Sell mode changes what a tap means: a sellable card
 * toggles its sale mark, and that mark's visibility is the record of the pick.
 */
#include "game/costume/JQ_CostumeCtrl.h"

#include <cstddef>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeView.h"
#include "game/costume/JQ_EquipType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_RealPrice.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeCtrl, FIELD(m_vItemName), FIELD(m_vPrice), FIELD(m_vRarity), FIELD(m_vBG),
                FIELD(m_vPriceIcon), FIELD(m_vCostumeIcon), FIELD(m_vSelecter), FIELD(m_vEquipSlots),
                FIELD(m_vLavel), FIELD(m_vElementIcon), FIELD(m_vNewItem), FIELD(m_vLock),
                FIELD(m_vPartNames), FIELD(m_vStatNames), FIELD(m_vStatValues), FIELD(m_vUseStatEquipSlots),
                FIELD(m_vUseChemiEquipSlots), FIELD(m_vSellCostumeMark), FIELD(m_vCostumeSellPrice),
                FIELD(m_vCostumeUseColliders), FIELD(m_vFuncUsingBG), FIELD(m_vCostumeSlotHeadHit),
                FIELD(m_vFontColors), METHOD(OnCostumeSelect), METHOD(OnMyCostumeSelect),
                METHOD(OnPartElementChangeSelect), METHOD(OnStatSelect), METHOD(OnElementSelectResponse),
                METHOD(OnStatSelectResponse))

namespace {

// Passed to DoAPI_COSTUME_SELECT to tell it which of the two switches the IDs belong to.
constexpr std::uint8_t kSelectStat = 0;
constexpr std::uint8_t kSelectElement = 1;

// Null while there is no chart manager, so the tap handlers check the result before they send
// anything.
Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// The store's price when it knows the product, else the entry's own price.
std::string ShopPriceText(const JQ_ShopData& vShop)
{
    // An entry without a SKU, or with one the purchase manager does not list, falls through to the
    // entry's own price below.
    if (auto vPurchase = JQ_IAPPurchaseMGR::a_inst(); vPurchase && !vShop.a_strSKU().empty()) {
        const auto& dicSKUs = vPurchase->a_dicSKUs();
        if (auto vFound = dicSKUs.find(vShop.a_strSKU()); vFound != dicSKUs.end()) {
            const JQ_RealPrice& vPrice = vFound->second;
            if (vPrice.a_strCurrency() == "KRW") {
                const auto dValue = engine::TryParseDouble(vPrice.a_strRealPrice());
                // Won is shown without a fraction: "1200.75" parses to 1200.75 and is cut to 1200.
                // Text that does not parse is shown as 0.
                const std::int64_t lWhole = dValue ? engine::TruncToLong(*dValue) : 0;
                return engine::Format("\\ {0}", {JQ_OBJBase::InsertComma(engine::ToText(lWhole))});
            }
            return engine::Format("{0} {1}", {vPrice.a_strCurrency(), vPrice.a_strRealPrice()});
        }
    }
    const std::string strPrefix = vShop.a_ePriceType() == JQ_ShopPriceType::cash ? "\\ " : "";
    return engine::Format("{0} {1}",
                          {strPrefix, JQ_OBJBase::InsertComma(engine::ToText(vShop.a_iPriceValue()))});
}

} // namespace

// The gear set stays none until UpdateITEM stores one.
JQ_CostumeCtrl::JQ_CostumeCtrl()
    : m_eSetType(JQ_GearSetType::none), m_strEquipSlotSpriteNames(CostumeView::kEquipSlotSprites),
      m_strPartName(CostumeView::kPartNameKeys)
{
}

// ---- Binding and redraw ----

void JQ_CostumeCtrl::ResetITEM(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                               Shared<JQ_ShopBase> vShopBase)
{
    m_vCharCTRL = std::move(vCharCTRL);
    m_vITEM = std::move(vITEM);
    m_vShopBase = std::move(vShopBase);
    // A character without a record gives the set none, and the card is still redrawn.
    auto vCharDB = CostumeView::CharDB(m_vCharCTRL);
    UpdateITEM(vCharDB ? vCharDB->a_eGearSetID() : JQ_GearSetType::none);
}

void JQ_CostumeCtrl::UpdateITEM(JQ_GearSetType eSetType)
{
    // Stored before the redraw because ResetElementSwitch and ResetStatSwitch read it, as do the
    // tap handlers later. Calling UpdateITEM again with another set needs no new binding.
    m_eSetType = eSetType;
    // The frame follows the character's record, not eSetType: it shows when the costume is worn in
    // the current slot.
    a_vSelect(m_vITEM && m_vITEM->IsEquip(CostumeView::CharDB(m_vCharCTRL)) == JQ_EquipType::currentslot);
    ResetName();
    ResetIcon();
    ResetRarity();
    ResetPrice();
    ResetEquipSlots();
    ResetLevel();
    ResetElement();
    ResetParts();
    ResetStats();
    ResetMarks();
    ResetElementSwitch();
    ResetStatSwitch();
}

// Follows the pattern of most redraw parts: a widget the template lacks is skipped, and a card
// without a costume hides the widget instead of leaving the last costume's content visible.
void JQ_CostumeCtrl::ResetName()
{
    if (!m_vItemName) {
        return;
    }
    SetActive(m_vItemName, m_vITEM != nullptr);
    if (m_vITEM) {
        CostumeView::SetKey(m_vItemName, CostumeView::NameKey(*m_vITEM));
    }
}

void JQ_CostumeCtrl::ResetIcon()
{
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the method returns.
    const auto& vRow = m_vITEM ? m_vITEM->a_vCostumeItemData() : nullptr;
    if (m_vCostumeIcon) {
        SetActive(m_vCostumeIcon, m_vITEM != nullptr);
        if (m_vITEM) {
            // A costume without a data row gets an empty sprite name, so the previous costume's
            // icon name does not stay behind.
            m_vCostumeIcon->SetSpriteName(vRow ? vRow->a_strIconSprite() : std::string());
        }
    }
    if (m_vBG) {
        SetActive(m_vBG, m_vITEM != nullptr);
        if (m_vITEM) {
            m_vBG->SetColor(CostumeView::Color(JQ_ResMGR::GetRatingColor(m_vITEM->a_eGrade())));
        }
    }
    if (m_vCostumeSlotHeadHit) {
        SetActive(m_vCostumeSlotHeadHit, m_vITEM != nullptr);
        if (m_vITEM) {
            m_vCostumeSlotHeadHit->SetColor(
                CostumeView::Color(JQ_ResMGR::GetElementColor(m_vITEM->a_eElementType())));
        }
    }
}

void JQ_CostumeCtrl::ResetRarity()
{
    if (!m_vRarity) {
        return;
    }
    SetActive(m_vRarity, m_vITEM != nullptr);
    if (m_vITEM) {
        CostumeView::SetGradeLabel(m_vRarity, m_vITEM->a_eGrade());
    }
}

// Depends on the shop entry alone, not on the costume. Without shop data the price label and icon
// are left as they are, not hidden.
void JQ_CostumeCtrl::ResetPrice()
{
    const auto& vShop = m_vShopBase ? m_vShopBase->a_vShopData() : nullptr;
    if (!vShop) {
        return;
    }
    if (m_vPriceIcon) {
        // A cash price carries its currency in the text, so the icon is kept for the other price
        // types.
        SetActive(m_vPriceIcon, vShop->a_ePriceType() != JQ_ShopPriceType::cash);
        m_vPriceIcon->SetSpriteName(vShop->a_strPriceIcon());
    }
    if (m_vPrice) {
        SetActive(m_vPrice, true);
        m_vPrice->SetText(ShopPriceText(*vShop));
    }
}

void JQ_CostumeCtrl::ResetEquipSlots()
{
    // A slot card emptied by a set change must not keep the last costume's worn marks.
    if (!m_vEquipSlots.empty()) {
        ShowSetMarks(m_vEquipSlots, m_vITEM ? m_vITEM->a_bGearSet() : std::array<bool, 3>{});
    }
}

void JQ_CostumeCtrl::ResetLevel()
{
    if (!m_vLavel) {
        return;
    }
    SetActive(m_vLavel, m_vITEM != nullptr);
    if (m_vITEM) {
        ResetFormatKEY(m_vLavel, "text_key_ui_format_val", {m_vITEM->a_iUpgrade()});
    }
}

void JQ_CostumeCtrl::ResetElement()
{
    // An empty slot shows no element rather than the last costume's.
    if (!m_vElementIcon) {
        return;
    }
    SetActive(m_vElementIcon, m_vITEM != nullptr);
    if (m_vITEM) {
        m_vElementIcon->SetSpriteName(JQ_ResMGR::GetElementIconName(m_vITEM->a_eElementType()));
    }
}

void JQ_CostumeCtrl::ResetParts()
{
    if (!m_vITEM || m_vPartNames.empty()) {
        return;
    }
    const auto& ePARTs = m_vITEM->a_eApplyParts();
    for (std::size_t i = 0; i < ePARTs.size(); ++i) {
        CostumeView::SetKey(At(m_vPartNames, i), CostumeView::PartEntry(m_strPartName, ePARTs[i]));
    }
}

// Needs both lists: a template with stat names but no values, or the reverse, draws no stats here.
void JQ_CostumeCtrl::ResetStats()
{
    if (!m_vITEM || m_vStatNames.empty() || m_vStatValues.empty()) {
        return;
    }
    for (std::size_t i = 0; i < m_vITEM->a_vUseSTATs().size(); ++i) {
        CostumeView::ShowStat(*this, *m_vITEM, i, At(m_vStatNames, i), At(m_vStatValues, i));
    }
}

void JQ_CostumeCtrl::ResetMarks()
{
    SetActive(m_vNewItem, m_vITEM && m_vITEM->a_bNew());
    SetActive(m_vLock, m_vITEM && m_vITEM->a_bLock());
}

// Shows the on or off background for the card's gear set, recolours the part names to match and
// marks the sets that use this costume's element. It needs the full set of four backgrounds, so a
// template with two entries skips the whole method.
void JQ_CostumeCtrl::ResetElementSwitch()
{
    if (!m_vITEM || !CostumeView::IsGearSet(m_eSetType) ||
        m_vFuncUsingBG.size() < static_cast<std::size_t>(COSTUME_FUNC::COUNT)) {
        return;
    }
    const bool bOn = m_vITEM->GetElementEquipState(m_eSetType);
    SetActive(FuncBG(COSTUME_FUNC::PART_OFF), !bOn);
    SetActive(FuncBG(COSTUME_FUNC::PART_ON), bOn);
    // Entry 0 is the off colour and entry 1 the on colour, with white when the entry is missing.
    // With a single colour in the list, off uses it, while on fails the test 1 > 1 and turns
    // white.
    const auto vColor = m_vFontColors.size() > (bOn ? 1u : 0u) ? m_vFontColors[bOn ? 1 : 0] : glm::vec4(1.0f);
    for (const auto& vName : m_vPartNames) {
        CostumeView::SetLabelColor(vName, vColor);
    }
    if (!m_vUseChemiEquipSlots.empty()) {
        std::array<bool, 3> bFlags{};
        // The marks cover all three sets, not just the card's own, so the loop index is used
        // directly as the set value.
        for (std::size_t i = 0; i < bFlags.size(); ++i) {
            bFlags[i] = m_vITEM->GetElementEquipState(static_cast<JQ_GearSetType>(i));
        }
        ShowSetMarks(m_vUseChemiEquipSlots, bFlags);
    }
}

// The stat counterpart of ResetElementSwitch, reading GetSelect instead of the element state. It
// also recolours the value labels, which are plain labels and so take the colour directly after a
// null check.
void JQ_CostumeCtrl::ResetStatSwitch()
{
    if (!m_vITEM || !CostumeView::IsGearSet(m_eSetType) ||
        m_vFuncUsingBG.size() < static_cast<std::size_t>(COSTUME_FUNC::COUNT)) {
        return;
    }
    const bool bOn = m_vITEM->GetSelect(m_eSetType);
    SetActive(FuncBG(COSTUME_FUNC::STAT_OFF), !bOn);
    SetActive(FuncBG(COSTUME_FUNC::STAT_ON), bOn);
    const auto vColor = m_vFontColors.size() > (bOn ? 1u : 0u) ? m_vFontColors[bOn ? 1 : 0] : glm::vec4(1.0f);
    for (const auto& vName : m_vStatNames) {
        CostumeView::SetLabelColor(vName, vColor);
    }
    for (const auto& vValue : m_vStatValues) {
        if (vValue) {
            vValue->SetColor(vColor);
        }
    }
    if (!m_vUseStatEquipSlots.empty()) {
        std::array<bool, 3> bFlags{};
        for (std::size_t i = 0; i < bFlags.size(); ++i) {
            bFlags[i] = m_vITEM->GetSelect(static_cast<JQ_GearSetType>(i));
        }
        ShowSetMarks(m_vUseStatEquipSlots, bFlags);
    }
}

void JQ_CostumeCtrl::ShowSetMarks(const std::vector<Ref<engine::Sprite>>& vMarks,
                                  const std::array<bool, 3>& bFlags) const
{
    CostumeView::ShowSetMarks(vMarks, bFlags, m_strEquipSlotSpriteNames);
}

// The enum value is the list index, so the order of entries in the template must match
// COSTUME_FUNC.
Ref<engine::Object> JQ_CostumeCtrl::FuncBG(COSTUME_FUNC eFunc) const
{
    return At(m_vFuncUsingBG, eFunc);
}

void JQ_CostumeCtrl::a_vSelect(bool bSelect)
{
    SetActive(m_vSelecter, bSelect);
}

// Returns what the label shows at this moment, so it reflects the price only after ResetPrice has
// run.
std::string JQ_CostumeCtrl::a_strBuyPrice() const
{
    return m_vPrice ? m_vPrice->Text() : std::string();
}

// ---- Taps ----

void JQ_CostumeCtrl::OnCostumeSelect()
{
    if (!m_vBasicSelectNotify) {
        return;
    }
    // The slot is written at the tap, right before the call, so the receiver gets this card's
    // object even if the same callback is shared with other cards.
    m_vBasicSelectNotify->SetSlot(0, Value(GetObject()));
    m_vBasicSelectNotify->Invoke();
}

// Outside sell mode, and in sell mode on a card that may not be sold, a tap is an ordinary select.
// Only a sellable card in sell mode goes on to the pick below.
void JQ_CostumeCtrl::OnMyCostumeSelect()
{
    if (!m_bSellMode || !m_CanSell) {
        ExecDelegate(m_vBasicSelectNotify);
        return;
    }
    if (!m_vSellCostumeMark || !m_vITEM) {
        return;
    }
    // The mark itself holds the state: the first tap finds it hidden and picks the card, the
    // second finds it shown and drops the pick.
    const bool bPicked = !m_vSellCostumeMark->IsActiveSelf();
    m_vSellCostumeMark->SetActive(bPicked);
    if (bPicked && m_vCostumeSellPrice) {
        ResetFormatKEY(m_vCostumeSellPrice, "text_key_ui_format_wealth", {m_vITEM->a_Price()});
    }
    // Runs for picking and for dropping alike, so a listener can bring its totals up to date by
    // asking IsSell.
    ExecDelegate(m_vSellSelectNotify);
}

// Also guarantees the costume that the switch taps dereference, so they must call it before they
// work out the IDs.
bool JQ_CostumeCtrl::CanSwitch() const
{
    return m_vITEM && CostumeView::IsGearSet(m_eSetType) && !m_bSellMode;
}

void JQ_CostumeCtrl::OnPartElementChangeSelect()
{
    auto vAccount = AccountCtrl();
    if (!CanSwitch() || !vAccount) {
        return;
    }
    // The pair names the costume to switch on and the one to switch off. The element version also
    // needs the character's record, which the stat version does without.
    const auto [lSelect, lRelease] =
        CostumeView::ElementSwitchIDs(CostumeView::CharDB(m_vCharCTRL), *m_vITEM, m_eSetType);
    // Sends the card's own gear set, which may differ from the one the character uses now if
    // UpdateITEM was called with another.
    StartRoutine(vAccount->DoAPI_COSTUME_SELECT(
        static_cast<std::uint8_t>(m_eSetType), lSelect, lRelease, kSelectElement,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeCtrl>(), JQ_CostumeCtrl, OnElementSelectResponse)));
}

void JQ_CostumeCtrl::OnStatSelect()
{
    auto vAccount = AccountCtrl();
    if (!CanSwitch() || !vAccount) {
        return;
    }
    const auto [lSelect, lRelease] = CostumeView::StatSwitchIDs(*m_vITEM, m_eSetType);
    StartRoutine(vAccount->DoAPI_COSTUME_SELECT(
        static_cast<std::uint8_t>(m_eSetType), lSelect, lRelease, kSelectStat,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeCtrl>(), JQ_CostumeCtrl, OnStatSelectResponse)));
}

// Checks the costume and set again because the card can be rebound while the request runs. The
// notified owner is left to redraw, as nothing on the card changes here.
void JQ_CostumeCtrl::OnElementSelectResponse()
{
    if (m_vElementNotify && m_vITEM && CostumeView::IsGearSet(m_eSetType)) {
        ExecDelegate(m_vElementNotify);
    }
}

// Same checks as the element response, but with its own callback so the owner can tell the two
// switches apart.
void JQ_CostumeCtrl::OnStatSelectResponse()
{
    if (m_vStatNotify && m_vITEM && CostumeView::IsGearSet(m_eSetType)) {
        ExecDelegate(m_vStatNotify);
    }
}

// ---- Sell mode ----

void JQ_CostumeCtrl::a_SellMode(bool bSellMode)
{
    m_bSellMode = bSellMode;
    if (bSellMode) {
        // Decided on entry and then kept: ResetITEM and a_vItem do not touch it, so a change of
        // costume takes effect here at the next call.
        m_CanSell = m_vITEM && CostumeView::IsSellable(*m_vITEM, CostumeView::CharDB(m_vCharCTRL));
    } else {
        // Leaving shows the card again whatever hid it meanwhile, and hides the mark, which also
        // drops the pick that IsSell reports.
        GetObject()->SetActive(true);
        SetActive(m_vSellCostumeMark, false);
        m_CanSell = false;
    }
    // A sellable card takes taps only as a whole.
    for (const auto& vCollider : m_vCostumeUseColliders) {
        if (vCollider) {
            vCollider->SetEnabled(!m_CanSell);
        }
    }
}

// A template without a sale mark can never report a pick.
bool JQ_CostumeCtrl::IsSell() const
{
    return m_vSellCostumeMark && m_vSellCostumeMark->IsActiveSelf();
}
