/*
 * Runs the detail popup of one costume: it shows the costume's state and sends wear, switch, lock
 * and sale requests. ResetCTRL binds a character and costume and redraws everything. Each request
 * tap starts an account routine whose callback returns to a response method here, which redraws
 * the affected part and then tells the current screen. Growth and change buttons pass the costume
 * straight to that screen. The bound costume and the character's current gear set are the state
 * these paths share.
 */
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"

#include <cstddef>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeModifyType.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/costume/JQ_CostumeView.h"
#include "game/costume/JQ_EquipType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeDetailInfoCtrl, FIELD(m_vTITLE), FIELD(m_vEquipSlots), FIELD(m_vUpgrade),
                FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement), FIELD(m_vRarity), FIELD(m_vLockState),
                FIELD(m_vApplyPartStateOFF), FIELD(m_vApplyPartStateON), FIELD(m_vPartIcons),
                FIELD(m_vPartNames), FIELD(m_vApplyStatStateOFF), FIELD(m_vApplyStatStateON),
                FIELD(m_vStatNames), FIELD(m_vStatValues), FIELD(m_vPartChangeCost), FIELD(m_vStatChangeCost),
                FIELD(m_vLockButtonNames), FIELD(m_vEquipButtonNames), FIELD(m_vMenuButtons),
                FIELD(m_vButtonColor), FIELD(m_vNotices), METHOD(OnEquip), METHOD(OnEquipPartApply),
                METHOD(OnEquipStatApply), METHOD(OnLock), METHOD(OnSell), METHOD(OnLevelUp),
                METHOD(OnUpgrade), METHOD(OnChangePart), METHOD(OnChangeStat), METHOD(OnExit),
                METHOD(EquipResponse), METHOD(EquipPartResponse), METHOD(EquipStatResponse),
                METHOD(LockReponse), METHOD(DoSELL), METHOD(SellResponse))

namespace {

// The level at which the menu changes from levelling up to advancement.
constexpr int kMaxUpgrade = 20;
constexpr std::uint8_t kSelectStat = 0;
constexpr std::uint8_t kSelectElement = 1;

// Values index m_vMenuButtons, so the template's button order must match.
enum class MenuButton : std::uint8_t { LevelUp = 0, Advancement = 1 };
// Values index m_vNotices in the same way.
enum class Notice : std::uint8_t { Stat = 0, Part = 1 };

Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Looked up at each use and not stored, because the current screen may change between a request
// and its response.
Ref<JQ_UIBase> CurrentUI()
{
    return JQ_UIBase::a_vCurrentUI();
}

// Any stat or element switch on in one of the three gear sets.
bool IsSwitched(const JQ_CostumeItem& vCostume)
{
    // Looks at each set, not just the current one, because a costume can be switched on for a set
    // the character is not using now.
    for (int i = 0; i < static_cast<int>(JQ_GearSetType::count); ++i) {
        const auto eSet = static_cast<JQ_GearSetType>(i);
        if (vCostume.GetSelect(eSet) || vCostume.GetElementEquipState(eSet)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The caption keys are picked by state, 0 for off and 1 for on, and name what the next tap does:
// an unlocked costume reads entry 0, the lock caption, and a worn one reads entry 1, the unequip
// caption.
JQ_CostumeDetailInfoCtrl::JQ_CostumeDetailInfoCtrl()
    : m_strEquipSlotSpriteNames(CostumeView::kEquipSlotSprites),
      m_strLocButtonNameKEYs{"text_key_ui_lock", "text_key_ui_unlock"},
      m_strEquipButtonNameKEYs{"text_key_ui_inven_equip", "text_key_ui_inven_unequip"},
      m_strPartIconNames(CostumeView::kPartIconNames), m_strPartName(CostumeView::kPartNameKeys)
{
}

// With no costume or no character the call is ignored as a whole, and the popup keeps its earlier
// binding, callback and content.
void JQ_CostumeDetailInfoCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                         Shared<Callback> vCloseDelegate)
{
    if (!vITEM || !vCharCTRL) {
        return;
    }
    m_vCharCTRL = std::move(vCharCTRL);
    m_vITEM = std::move(vITEM);
    // A screen that shows another costume in the open popup passes no close callback: the
    // popup must stay closable.
    if (vCloseDelegate) {
        m_vCloseDelegate = std::move(vCloseDelegate);
    }
    ResetFormatKEY(At(m_vNotices, Notice::Stat), "text_key_ui_costume_stat_notice",
                   {JQ_FormulaData::GetCostumeMaxCOUNT()});
    ResetFormatKEY(At(m_vNotices, Notice::Part), "text_key_ui_costume_part_notice",
                   {JQ_FormulaData::GetCostumeMaxCHEMI()});
    Reset();
}

// ---- Redraw ----

void JQ_CostumeDetailInfoCtrl::Reset()
{
    // Split into parts so that a response can redraw just what its request changed. Each part
    // checks its own needs and may be skipped without stopping the others.
    ResetName();
    ResetIconSet();
    ResetApplyParts();
    ResetApplyStats();
    ResetCostsAndCaptions();
    ResetMenuButtons();
}

Shared<JQ_CharacterDB> JQ_CostumeDetailInfoCtrl::CharDB() const
{
    return CostumeView::CharDB(m_vCharCTRL);
}

// Read from the record at each call, so the popup follows a change of gear set without being bound
// again.
JQ_GearSetType JQ_CostumeDetailInfoCtrl::CurrentSet() const
{
    auto vCharDB = CharDB();
    return vCharDB ? vCharDB->a_eGearSetID() : JQ_GearSetType::none;
}

// Needs the costume alone, so the title is drawn even when the character has no record.
void JQ_CostumeDetailInfoCtrl::ResetName()
{
    if (!m_vITEM) {
        return;
    }
    CostumeView::SetLabelColor(m_vTITLE, CostumeView::Color(JQ_ResMGR::GetRatingColor(m_vITEM->a_eGrade())));
    CostumeView::SetKey(m_vTITLE, CostumeView::NameKey(*m_vITEM));
}

// Also run by EquipResponse, because the worn marks it draws depend on the gear sets that wear the
// costume.
void JQ_CostumeDetailInfoCtrl::ResetIconSet()
{
    if (!m_vITEM || !CharDB()) {
        return;
    }
    CostumeView::ShowSetMarks(m_vEquipSlots, m_vITEM->a_bGearSet(), m_strEquipSlotSpriteNames);
    ResetFormatKEY(m_vUpgrade, "text_key_ui_format_val", {m_vITEM->a_iUpgrade()});
    if (m_vIconBG) {
        m_vIconBG->SetColor(CostumeView::Color(JQ_ResMGR::GetRatingColor(m_vITEM->a_eGrade())));
    }
    if (m_vIcon) {
        const auto& vRow = m_vITEM->a_vCostumeItemData();
        m_vIcon->SetSpriteName(vRow ? vRow->a_strIconSprite() : std::string());
    }
    if (m_vElement) {
        m_vElement->SetSpriteName(JQ_ResMGR::GetElementIconName(m_vITEM->a_eElementType()));
    }
    CostumeView::SetGradeLabel(m_vRarity, m_vITEM->a_eGrade());
    ResetLockState();
}

// Kept apart from ResetIconSet so that LockReponse can refresh the lock mark alone.
void JQ_CostumeDetailInfoCtrl::ResetLockState()
{
    SetActive(m_vLockState, m_vITEM && m_vITEM->a_bLock());
}

void JQ_CostumeDetailInfoCtrl::ResetApplyParts()
{
    if (!m_vITEM || !CharDB()) {
        return;
    }
    // One of the two state objects is shown at a time, for the character's current set.
    const bool bOn = m_vITEM->GetElementEquipState(CurrentSet());
    SetActive(m_vApplyPartStateON, bOn);
    SetActive(m_vApplyPartStateOFF, !bOn);
    const auto& ePARTs = m_vITEM->a_eApplyParts();
    for (std::size_t i = 0; i < ePARTs.size(); ++i) {
        const std::string strIcon = CostumeView::PartEntry(m_strPartIconNames, ePARTs[i]);
        if (auto vIcon = At(m_vPartIcons, i)) {
            // A part the tables do not know has no icon.
            vIcon->GetObject()->SetActive(!strIcon.empty());
            vIcon->SetSpriteName(strIcon);
        }
        CostumeView::SetKey(At(m_vPartNames, i), CostumeView::PartEntry(m_strPartName, ePARTs[i]));
    }
}

void JQ_CostumeDetailInfoCtrl::ResetApplyStats()
{
    if (!m_vITEM || !CharDB()) {
        return;
    }
    const bool bOn = m_vITEM->GetSelect(CurrentSet());
    SetActive(m_vApplyStatStateON, bOn);
    SetActive(m_vApplyStatStateOFF, !bOn);
    for (std::size_t i = 0; i < m_vITEM->a_vUseSTATs().size(); ++i) {
        CostumeView::ShowStat(*this, *m_vITEM, i, At(m_vStatNames, i), At(m_vStatValues, i));
    }
}

void JQ_CostumeDetailInfoCtrl::ResetCostsAndCaptions()
{
    auto vCharDB = CharDB();
    if (!m_vITEM || !vCharDB) {
        return;
    }
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vITEM->a_eGrade());
    // Both costs come from the grade's row. Without it the method ends here, and the two captions
    // below keep their text as well.
    if (!vGrade) {
        return;
    }
    ResetFormatKEY(m_vPartChangeCost, "text_key_ui_format_magnification_val_k",
                   {vGrade->a_iCostumePartChangeCost()});
    ResetFormatKEY(m_vStatChangeCost, "text_key_ui_format_magnification_val_k",
                   {vGrade->a_iCostumeStatChangeCost()});
    ResetLocalizeKEY(m_vLockButtonNames, m_strLocButtonNameKEYs[m_vITEM->a_bLock() ? 1 : 0]);
    ResetEquipCaption(m_vITEM->IsEquip(vCharDB) == JQ_EquipType::currentslot);
}

// Takes the state as an argument because EquipResponse already knows it after a successful call,
// while a redraw has to ask the record.
void JQ_CostumeDetailInfoCtrl::ResetEquipCaption(bool bWorn)
{
    ResetLocalizeKEY(m_vEquipButtonNames, m_strEquipButtonNameKEYs[bWorn ? 1 : 0]);
}

void JQ_CostumeDetailInfoCtrl::ResetMenuButtons()
{
    if (!m_vITEM) {
        return;
    }
    const int iUpgrade = m_vITEM->a_iUpgrade();
    const bool bLevelUp = iUpgrade < kMaxUpgrade;
    // At most one button is usable. Level 19 allows levelling up, and level 20 allows advancement
    // if the grade is mythology or below. At level 20 with a higher grade both are off.
    const bool bAdvance = m_vITEM->a_eGrade() <= JQ_ItemGradeType::mythology && iUpgrade == kMaxUpgrade;
    const std::array<std::pair<MenuButton, bool>, 2> vButtons{{
        {MenuButton::LevelUp, bLevelUp},
        {MenuButton::Advancement, bAdvance},
    }};
    for (const auto& [eButton, bUsable] : vButtons) {
        auto vButton = At(m_vMenuButtons, eButton);
        if (!vButton) {
            continue;
        }
        // Entry 0 is the usable colour and entry 1 the unusable one; with fewer than two entries
        // the button keeps its own colour.
        if (m_vButtonColor.size() > 1) {
            vButton->SetColor(m_vButtonColor[bUsable ? 0 : 1]);
        }
        // Disabling the collider is what blocks the tap, as OnLevelUp and OnUpgrade do not check
        // the level themselves.
        if (auto vCollider = vButton->GetObject()->GetComponent<engine::TouchCollider>()) {
            vCollider->SetEnabled(bUsable);
        }
    }
}

// ---- Wear ----

void JQ_CostumeDetailInfoCtrl::OnEquip()
{
    auto vCharDB = CharDB();
    auto vAccount = AccountCtrl();
    if (!m_vITEM || !vCharDB || !vAccount || !m_vITEM->a_vCostumeItemData()) {
        return;
    }
    // One button serves both directions: a costume that can be equipped is put on, otherwise the
    // tap takes it off.
    const bool bEquip = vCharDB->canEquipCostume(m_vITEM);
    std::int64_t lEquip = 0;
    std::int64_t lRelease = m_vITEM->a_lGUID();
    // The defaults above describe taking off: costume 7 sends equip 0 and release 7. Putting it on
    // while 5 is worn on the same part sends equip 7 and release 5, or release 0 when the part is
    // free.
    if (bEquip) {
        auto vWorn = vCharDB->GetCostumeItem(m_vITEM->a_vCostumeItemData()->a_eCostumePartID());
        lEquip = m_vITEM->a_lGUID();
        lRelease = vWorn ? vWorn->a_lGUID() : 0;
    }
    // The costume shop screen supplies its own slot index; on other screens the account's is used.
    auto vShop = CurrentUI().As<JQ_CostumeShopUI>();
    const std::uint8_t btSlotIndex = vShop ? vShop->btSlotIndex() : vAccount->a_btSlotIndex();
    // The direction is bound into the callback, since after the call canEquipCostume may give a
    // different answer.
    StartRoutine(
        vAccount->DoAPI_COSTUME_EQUIP(CurrentSet(), lEquip, lRelease, btSlotIndex,
                                      ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(),
                                                      JQ_CostumeDetailInfoCtrl, EquipResponse, bEquip)));
}

void JQ_CostumeDetailInfoCtrl::EquipResponse(bool bEquip)
{
    auto vCharDB = CharDB();
    auto vAccount = AccountCtrl();
    if (!m_vITEM || !vCharDB) {
        return;
    }
    // The road ends here refused or not: only a call that succeeded changes the record;
    // otherwise the popup and the screen show the record as it stands.
    const bool bSuccess = vAccount && vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail();
    const auto& vRow = m_vITEM->a_vCostumeItemData();
    if (bSuccess && vRow) {
        const JQ_GearSetType eSet = CurrentSet();
        // The record is changed first, then the character puts the costume on. ResetGEARs follows
        // in both directions, so it works on the updated record.
        if (bEquip) {
            vCharDB->EquipCOSTUME(m_vITEM, eSet);
            if (m_vCharCTRL) {
                m_vCharCTRL->EquipCostume(m_vITEM);
            }
        } else {
            vCharDB->ReleaseCOSTUME(vRow->a_eCostumePartID(), eSet);
        }
        if (m_vCharCTRL) {
            m_vCharCTRL->ResetGEARs();
        }
        ResetEquipCaption(bEquip);
    } else {
        // After a failed call the caption is taken from the record and not from bEquip, which says
        // only what was asked for.
        ResetEquipCaption(m_vITEM->IsEquip(vCharDB) == JQ_EquipType::currentslot);
    }
    // Has to follow the record change, or the worn marks would show the state before it.
    ResetIconSet();
    // The screen is told after a refused call too, so it can redraw from the record.
    if (auto vUI = CurrentUI()) {
        vUI->CostumeEquip();
    }
}

// ---- Element and stat switches ----

void JQ_CostumeDetailInfoCtrl::OnEquipPartApply()
{
    auto vCharDB = CharDB();
    auto vAccount = AccountCtrl();
    if (!m_vITEM || !vCharDB || !vAccount) {
        return;
    }
    const JQ_GearSetType eSet = CurrentSet();
    // Worked out from the state at the tap, for the character's current set; the costume shown in
    // the popup is the one being switched.
    const auto [lSelect, lRelease] = CostumeView::ElementSwitchIDs(vCharDB, *m_vITEM, eSet);
    StartRoutine(vAccount->DoAPI_COSTUME_SELECT(
        static_cast<std::uint8_t>(eSet), lSelect, lRelease, kSelectElement,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(), JQ_CostumeDetailInfoCtrl, EquipPartResponse)));
}

void JQ_CostumeDetailInfoCtrl::EquipPartResponse()
{
    if (!m_vITEM || !CharDB()) {
        return;
    }
    // Draws what the costume reports now and not what was requested, before the screen is told.
    ResetApplyParts();
    if (auto vUI = CurrentUI()) {
        vUI->CostumeChemiPartSelect();
    }
}

// Works like the element tap, but the IDs come from the costume and set alone, and the selector
// byte names the stat switch.
void JQ_CostumeDetailInfoCtrl::OnEquipStatApply()
{
    auto vAccount = AccountCtrl();
    if (!m_vITEM || !CharDB() || !vAccount) {
        return;
    }
    const JQ_GearSetType eSet = CurrentSet();
    const auto [lSelect, lRelease] = CostumeView::StatSwitchIDs(*m_vITEM, eSet);
    StartRoutine(vAccount->DoAPI_COSTUME_SELECT(
        static_cast<std::uint8_t>(eSet), lSelect, lRelease, kSelectStat,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(), JQ_CostumeDetailInfoCtrl, EquipStatResponse)));
}

// Redraws just the stat block, as the element block has its own response.
void JQ_CostumeDetailInfoCtrl::EquipStatResponse()
{
    if (!m_vITEM || !CharDB()) {
        return;
    }
    ResetApplyStats();
    if (auto vUI = CurrentUI()) {
        vUI->CostumeStatSelect();
    }
}

// ---- Lock ----

void JQ_CostumeDetailInfoCtrl::OnLock()
{
    auto vAccount = AccountCtrl();
    if (!m_vITEM || !vAccount) {
        return;
    }
    // The wanted state, not the present one: an unlocked costume sends 1 and a locked one sends 0.
    const std::uint8_t btLocked = m_vITEM->a_bLock() ? 0 : 1;
    StartRoutine(vAccount->DoAPI_COSTUME_LOCK(
        m_vITEM->a_lGUID(), btLocked,
        ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(), JQ_CostumeDetailInfoCtrl, LockReponse)));
}

void JQ_CostumeDetailInfoCtrl::LockReponse()
{
    if (!m_vITEM) {
        return;
    }
    // The caption and mark are read from the costume, so they show its actual lock and not the
    // state that was asked for.
    ResetLocalizeKEY(m_vLockButtonNames, m_strLocButtonNameKEYs[m_vITEM->a_bLock() ? 1 : 0]);
    ResetLockState();
    if (auto vUI = CurrentUI()) {
        vUI->CostumeProtected();
    }
}

// ---- Sale ----

void JQ_CostumeDetailInfoCtrl::OnSell()
{
    auto vUI = CurrentUI();
    if (!m_vITEM || !vUI) {
        return;
    }
    // Tested before wearing, so a costume that is both locked and worn gets the lock message.
    if (m_vITEM->a_bLock()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_sell_error_lock"),
                        {"text_key_ui_ok"}, {{}}, true);
        return;
    }
    // A switched costume counts for its gear sets: selling it would leave them holding a
    // costume that is gone, so it is refused like a worn one.
    if (m_vITEM->IsEquip(CharDB()) != JQ_EquipType::none || IsSwitched(*m_vITEM)) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_sell_error_equip"),
                        {"text_key_ui_ok"}, {{}}, true);
        return;
    }
    const std::string strMSG =
        engine::Format(engine::Localization::Get("text_key_ui_costume_sale_price_ask"), {m_vITEM->a_Price()});
    // Captions and callbacks pair up by position: the first button runs DoSELL, and the empty
    // second entry leaves cancel without an action.
    vUI->MessageBox(
        JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(), JQ_CostumeDetailInfoCtrl, DoSELL)}, {}}, false);
}

void JQ_CostumeDetailInfoCtrl::DoSELL()
{
    auto vAccount = AccountCtrl();
    // Checked again because the question box was open in between and the binding may have changed
    // since OnSell.
    if (!m_vITEM || !vAccount) {
        return;
    }
    // The request takes a list of IDs; this popup sells the one costume it shows.
    StartRoutine(vAccount->DoAPI_COSTUME_SELL(
        {m_vITEM->a_lGUID()},
        ENGINE_CALLBACK(SelfAs<JQ_CostumeDetailInfoCtrl>(), JQ_CostumeDetailInfoCtrl, SellResponse)));
}

void JQ_CostumeDetailInfoCtrl::SellResponse(std::vector<std::int64_t> vSellCostumeIDs)
{
    // The screen gets the sold IDs before the popup closes. The list is moved, so it must not be
    // read after this call.
    if (auto vUI = CurrentUI()) {
        vUI->SellCostumeResponse(std::move(vSellCostumeIDs));
    }
    ExecDelegate(m_vCloseDelegate);
}

// ---- Growth and other buttons ----

void JQ_CostumeDetailInfoCtrl::OnLevelUp()
{
    // The popup's own object goes along with the costume, which lets the screen act on the popup
    // it was opened from.
    if (auto vUI = CurrentUI(); vUI && m_vITEM) {
        vUI->OpenCostumeReinforceUI(m_vITEM, GetObject());
    }
}

void JQ_CostumeDetailInfoCtrl::OnUpgrade()
{
    if (auto vUI = CurrentUI(); vUI && m_vITEM) {
        vUI->OpenCostumeAdvencementUI(m_vITEM, GetObject());
    }
}

void JQ_CostumeDetailInfoCtrl::OnChangePart()
{
    // The part and stat buttons share one screen call, and the modify type tells it which change
    // was chosen.
    if (auto vUI = CurrentUI(); vUI && m_vITEM) {
        vUI->CostumeModifyResponse(m_vITEM, JQ_CostumeModifyType::Part);
    }
}

void JQ_CostumeDetailInfoCtrl::OnChangeStat()
{
    if (auto vUI = CurrentUI(); vUI && m_vITEM) {
        vUI->CostumeModifyResponse(m_vITEM, JQ_CostumeModifyType::Stat);
    }
}

// Uses the same callback as a finished sale. Nothing here hides the popup, so closing is up to
// whoever supplied the callback.
void JQ_CostumeDetailInfoCtrl::OnExit()
{
    ExecDelegate(m_vCloseDelegate);
}
