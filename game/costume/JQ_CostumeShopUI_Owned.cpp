// The costume shop's owned-costume panel: worn gear, chemistry, the element mark and the
// switch count of the current gear set, the information panel, and the gear-set change.
#include "engine/scene/Callback.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// InitEquipSlot casts each index from 0 to 9 straight to JQ_EquipPart and uses the same index to
// pick a widget in m_vEquipItem, so the enum values and the widget order must stay aligned.
constexpr int kEquipPartCount = 10;

// A null object counts as not shown, and so does one that is switched on itself but sits under a
// switched-off parent.
bool IsShownObject(const UIObject& vObject)
{
    return vObject && vObject->IsActiveInHierarchy();
}

} // namespace

// ---- Helpers ----

Shared<JQ_CharacterDB> JQ_CostumeShopUI::ModelDB() const
{
    // The result is null while there is no main character, so the panel methods test it before
    // they read the gear set or the costumes.
    return m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
}

// Taking the lock first means a model that no longer exists is skipped, so callers need no check
// of their own.
void JQ_CostumeShopUI::RedressModel()
{
    if (auto vChar = m_vMainChar.TryLock()) {
        vChar->ResetGEARs();
    }
}

void JQ_CostumeShopUI::UpdateHoldingCards()
{
    auto vCharDB = ModelDB();
    auto vGrid = GetGrid(JQ_GridType::holding);
    if (!vCharDB || !vGrid) {
        return;
    }
    // Children without a card component are passed over. Each card is handed the record's current
    // gear set, so this has to run after the record has changed, not before.
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        if (auto vCard = vChild ? vChild->GetComponent<JQ_CostumeCtrl>() : nullptr) {
            vCard->UpdateITEM(vCharDB->a_eGearSetID());
        }
    }
}

// Both panels must be visible. ResetChemistrySet switches the line set on by itself, so a caller
// that skipped this check could make it appear on a tab where it was hidden.
bool JQ_CostumeShopUI::ShowsGearPanels() const
{
    return IsShownObject(m_vChemiLineSet) && IsShownObject(m_vEquipItemIconSet);
}

// ---- Usage and the information panel ----

void JQ_CostumeShopUI::CalcUsingInfo()
{
    auto vCharDB = ModelDB();
    // The mark is hidden before the record is tested, so it stays off when there is no record and
    // when no costume has its element on in this set.
    SetActive(m_vChemiApplyMartk, false);
    if (!vCharDB) {
        return;
    }
    const auto eGearSet = vCharDB->a_eGearSetID();
    // Only one costume should have its element on per set; if several do, the last wins.
    for (const auto& vCostume : vCharDB->a_vCOSTUMEITEMs()) {
        if (!vCostume || !vCostume->GetElementEquipState(eGearSet) || !m_vChemiApplyMartk) {
            continue;
        }
        SetActive(m_vChemiApplyMartk, true);
        m_vChemiApplyMartk->SetSpriteName(JQ_ResMGR::GetElementIconName(vCostume->a_eElementType()));
    }
    const auto iSet = static_cast<std::size_t>(eGearSet);
    const auto& vSelected = vCharDB->a_dicSelectCOSTUMEs();
    // The selected costumes are stored per gear set, and the count is the size of the current
    // set's entry. With three entries stored, a set index of 3 is past the end and counts as 0
    // instead of reading out of bounds.
    const int iSelected = iSet < vSelected.size() ? static_cast<int>(vSelected[iSet].size()) : 0;
    ResetFormatKEY(m_vCostumeStatApplyCnt, "text_key_ui_format_val_per_val",
                   {iSelected, JQ_FormulaData::GetCostumeMaxCOUNT()});
    ResetCharacterInfo();
}

// A hidden panel is not filled, so a caller that wants current stats in it has to activate it
// first.
void JQ_CostumeShopUI::ResetCharacterInfo()
{
    if (!m_vCharDetailINFO || !m_vCharDetailINFO->GetObject()->IsActiveInHierarchy()) {
        return;
    }
    m_vCharDetailINFO->ShowCostumeSTAT(true);
    m_vCharDetailINFO->ResetCharacterInfo(ModelDB());
}

void JQ_CostumeShopUI::OnShowOnlyDetailInfo()
{
    SetActive(m_vCharDetailINFO, true);
}

void JQ_CostumeShopUI::OnShowCharacterDetailInfo()
{
    if (!m_vCharDetailINFO) {
        return;
    }
    // The panel is shown before CalcUsingInfo because the stat refresh at the end of that method
    // skips an inactive panel.
    OnShowOnlyDetailInfo();
    CalcUsingInfo();
}

void JQ_CostumeShopUI::OnDetailInfoClose()
{
    SetActive(m_vCharDetailINFO, false);
}

// ---- Worn gear and chemistry ----

void JQ_CostumeShopUI::InitEquipSlot()
{
    // With no record, each gear lookup below yields null, so all ten slots are hidden instead of
    // keeping the previous gear.
    auto vCharDB = ModelDB();
    for (int i = 0; i < kEquipPartCount; ++i) {
        const auto ePart = static_cast<JQ_EquipPart>(i);
        auto vGear = vCharDB ? vCharDB->GetGearItem(ePart) : nullptr;
        auto vItemObject = At(m_vEquipItem, i);
        auto vItemData = vGear ? vGear->a_vItemData() : nullptr;
        // Item data can only be non-null when both the gear and the record are, which is why vGear
        // is used here without a test of its own. Gear that reports anything but currentslot
        // leaves the slot hidden.
        if (!vItemData || vGear->IsEquipped(vCharDB) != JQ_EquipType::currentslot) {
            SetActive(At(m_vSlotRarity, i), false);
            SetActive(vItemObject, false);
            continue;
        }
        if (auto vRarity = At(m_vSlotRarity, vItemData->a_eEquipPartID())) {
            SetActive(vRarity, true);
            // The rating colour has channels up to 255 while the widget takes 0 to 1, so 255
            // becomes 1.0 and 51 becomes 0.2.
            vRarity->SetColor(glm::vec4(JQ_ResMGR::GetRatingColor(vGear->a_eGrade())) / 255.0f);
        }
        SetActive(vItemObject, true);
        if (auto vIcon = vItemObject ? vItemObject->GetComponent<JQ_ItemCtrl>() : nullptr) {
            vIcon->ResetInventoryITEM(vGear, JQ_InventoryIconType::small);
        }
    }
    UpdateChemiIcon();
}

void JQ_CostumeShopUI::UpdateChemiIcon()
{
    auto vCharDB = ModelDB();
    if (!vCharDB || !m_vChemiPercent) {
        return;
    }
    // The percent object starts hidden and comes back with the first line that has a chart row, so
    // it stays off when no line has one.
    SetActive(m_vChemiPercent, false);
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    const auto& vLines = vCharDB->a_vChemiLines();
    // The shown icons are packed onto the first anchors, whatever their line.
    std::size_t iShown = 0;
    for (std::size_t i = 0; i < vLines.size(); ++i) {
        auto vIcon = At(m_vChemiIcon, i);
        // A line id of 0 is an empty line and is not looked up; an id without a chart row ends up
        // the same way, with its icon hidden.
        auto vRow = vCharts && vLines[i] != 0
                        ? vCharts->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, vLines[i])
                        : nullptr;
        if (!vRow) {
            SetActive(vIcon, false);
            continue;
        }
        SetActive(vIcon, true);
        SetActive(m_vChemiPercent, true);
        // With line ids 0, 7 and 9 that both have rows, icon 1 moves to anchor 0 and icon 2 to
        // anchor 1, leaving no gap for the empty line.
        if (auto vAnchor = At(m_vChemiTransform, iShown); vAnchor && vIcon) {
            vIcon->SetLocalPosition(vAnchor->LocalPosition());
        }
        // The label is picked by line index, not by anchor, so it belongs to the same line as the
        // icon. A rate of 0.25 is passed on as 25.
        ResetFormatKEY(At(m_vChemiValue, i), "text_key_ui_format_val_rate", {vRow->a_fChemiRate() * 100.0f});
        ++iShown;
    }
}

void JQ_CostumeShopUI::ResetChemistrySet()
{
    if (!m_vChemiLineSet) {
        return;
    }
    SetActive(m_vChemiLineSet, true);
    if (auto vLines = m_vChemiLineSet->GetComponent<JQ_ChemistrySetEffectCtrl>()) {
        vLines->ResetUI(m_vMainChar);
    }
}

void JQ_CostumeShopUI::DoChemiSwitch()
{
    RedressModel();
}

// ---- Gear sets ----

void JQ_CostumeShopUI::ResetToggle()
{
    auto vCharDB = ModelDB();
    if (!m_vEquipSlotSelectBTN || !vCharDB) {
        return;
    }
    const int iCurrent = static_cast<int>(vCharDB->a_eGearSetID());
    int iSet = 0;
    // Only children with a toggle are numbered, so a decoration between two toggles does not shift
    // the set numbers. The toggles must stand in gear set order.
    for (const auto& vChild : m_vEquipSlotSelectBTN->Children()) {
        auto vToggle = vChild ? vChild->GetComponent<engine::Toggle>() : nullptr;
        if (!vToggle) {
            continue;
        }
        // A radio group refuses to turn its one option off; the option turned on
        // after it takes its place.
        vToggle->Set(iSet == iCurrent, true);
        ++iSet;
    }
}

// Tapping the current set does nothing, an index outside the known sets puts the toggles back, and
// any other index starts the request.
void JQ_CostumeShopUI::DoEquipSlotSetChange(Ref<JQ_IndexCtrl> vCtrl)
{
    auto vCharDB = ModelDB();
    if (!vCtrl || !vCharDB) {
        return;
    }
    const int iSet = vCtrl->a_iIndex();
    if (iSet == static_cast<int>(vCharDB->a_eGearSetID())) {
        return;
    }
    if (iSet < 0 || iSet >= JQ_CharacterDB::m_iGearSetCount) {
        ResetToggle();
        return;
    }
    // The range check above comes first because the cast to one byte would turn an index such as
    // 256 into 0.
    StartRoutine(GearSetChangeRoutine(static_cast<std::uint8_t>(iSet)));
}

engine::Routine JQ_CostumeShopUI::GearSetChangeRoutine(std::uint8_t btSetID)
{
    if (auto vAccount = a_vAccountCtrl()) {
        co_await vAccount->DoAPI_GEARSET_CHANGE(
            btSetID, m_btSelectCharIndex,
            ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI, OnGearSetChangeResponse));
    }
    // Refused, failed or never sent: the tapped toggle has turned itself on for a set
    // that is not the record's.
    auto vCharDB = ModelDB();
    // The record is read after the wait, so it shows what the request left behind. If it already
    // holds the requested set, the toggles are right and stay untouched.
    if (!vCharDB || static_cast<int>(vCharDB->a_eGearSetID()) != btSetID) {
        ResetToggle();
    }
}

void JQ_CostumeShopUI::OnGearSetChangeResponse()
{
    // The model, panels, cards and counts all read the current gear set from the record, so one
    // answer has to refresh every one of them.
    RedressModel();
    if (ShowsGearPanels()) {
        ResetChemistrySet();
        InitEquipSlot();
    }
    UpdateHoldingCards();
    CalcUsingInfo();
    ResetCostumeSlot();
}

// ---- Answers of the cards and the detail popup ----

void JQ_CostumeShopUI::ElementSelectNotify()
{
    if (ShowsGearPanels()) {
        InitEquipSlot();
        ResetChemistrySet();
    }
    RedressModel();
    UpdateHoldingCards();
    // The detail panel is closed before CalcUsingInfo, which then still updates the mark and the
    // switch count but leaves the hidden stats alone.
    OnDetailInfoClose();
    CalcUsingInfo();
}

void JQ_CostumeShopUI::StatSelectNotify()
{
    UpdateHoldingCards();
    // Here the panel is opened first, so the CalcUsingInfo call that follows also fills in the
    // costume stats.
    OnShowOnlyDetailInfo();
    CalcUsingInfo();
}

void JQ_CostumeShopUI::CostumeChemiPartSelect()
{
    // The slots and chemistry lines are rebuilt only while they are visible; the model is
    // redressed either way.
    if (ShowsGearPanels()) {
        InitEquipSlot();
        ResetChemistrySet();
    }
    RedressModel();
    OnDetailInfoClose();
}

void JQ_CostumeShopUI::CostumeStatSelect()
{
    OnShowOnlyDetailInfo();
    CalcUsingInfo();
}

void JQ_CostumeShopUI::CostumeProtected()
{
    ResetCostumeSlot();
}

void JQ_CostumeShopUI::CostumeEquip()
{
    ResetCostumeSlot();
}
