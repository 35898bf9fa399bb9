/*
 * Paints one item into the detail window and handles its lock and skill taps. The two-item
 * ResetINFO stores the chosen item and the worn gear, then hands the one that m_eType selects to
 * the one-item overload, which runs the section painters from name to smithy buttons. The stat and
 * option painters read the stored worn gear to decide on arrows, so both items have to be in place
 * before drawing starts. Widgets come through the index lookups at the end, and the painters test
 * for missing ones. OnLock passes the tapped gear to the account's lock routine, and
 * OnLockComplete refreshes what a changed lock affects.
 */
#include "game/inventory/JQ_DetailinfoCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"

// The two items and m_eType are left out of this list because they are set at run time, through
// ResetINFO and the a_eType setter. A widget member that is renamed has to be renamed here as
// well.
ENGINE_DESCRIBE(JQ_DetailinfoCtrl, FIELD(m_vItemName), FIELD(m_vEquipButton), FIELD(m_vAllReleaseButton),
                FIELD(m_vSellButton), FIELD(m_vLockButton), FIELD(m_vEquipButtonText),
                FIELD(m_vAllReleaseButtonText), FIELD(m_vSellButtonText), FIELD(m_vLockButtonText),
                FIELD(m_vItemStatTypeName), FIELD(m_vItemStat), FIELD(m_vItemStatCompareImg),
                FIELD(m_vItemStatAdd), FIELD(m_vItemStatLockSet), FIELD(m_vItemElementTypeName),
                FIELD(m_vItemElementStat), FIELD(m_vItemElementCompareImg), FIELD(m_vItemElementAdd),
                FIELD(m_vItemOptionTypeName), FIELD(m_vItemOption), FIELD(m_vItemOptionCompareImg),
                FIELD(m_vItemOptionAdd), FIELD(m_vSkillSet), FIELD(m_vSkillName), FIELD(m_vSkillIcon),
                FIELD(m_vOptionColor), FIELD(m_vSmithBtnSet), METHOD(OnLock), METHOD(OnSkillInfo))

namespace {

// A stat that the item's grade does not open yet is drawn faint.
constexpr float kLockedAlpha = 0.2f;
// Smithy buttons that can't be used now are drawn at this alpha, and their collider is switched
// off too.
constexpr float kDimmedAlpha = 0.2f;
// Mixing and advancing need this level.
constexpr int kSmithLevel = 20;
// The transcend button closes once an item has this many transcendences: at 9 it can still be
// open, at 10 it can't.
constexpr int kTranscendMAX = 10;

// Finds the Label on the same object as the Localize, so a row's name can be recoloured while its
// text is set by key.
Ref<engine::Label> LabelOf(const Ref<engine::Localize>& vLocalize)
{
    return vLocalize ? vLocalize->GetObject()->GetComponent<engine::Label>() : nullptr;
}

// The open screen need not be the inventory, so both callers test the result before using it.
Ref<JQ_InventoryUI> GetInventoryUI()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
}

std::string CommaText(int iValue)
{
    return JQ_OBJBase::InsertComma(engine::ToText(iValue));
}

// Shows the arrow for a value against the worn one; nothing when they match.
void ShowArrow(const Ref<engine::Sprite>& vArrow, int iShown, int iWorn)
{
    // Equality isn't tested here: two equal values would get the down sprite, so callers must
    // filter them out first. With 120 shown and 100 worn, 100 < 120 picks the up sprite.
    if (!vArrow) {
        return;
    }
    vArrow->GetObject()->SetActive(true);
    vArrow->SetSpriteName(iWorn < iShown ? JQ_DetailinfoCtrl::m_strUpSprite
                                         : JQ_DetailinfoCtrl::m_strDownSprite);
}

} // namespace

// Any type other than item, none included, yields the worn gear. SlotGear and OnLockComplete
// depend on this matching what ResetINFO drew.
Shared<JQ_ItemBase> JQ_DetailinfoCtrl::ShownItem() const
{
    return m_eType == JQ_DetailInfoType::item ? m_vItem : m_vGearItem;
}

// Both items are stored before drawing because ResetStat and ResetOption compare against
// m_vGearItem. In compare mode the drawn item is m_vGearItem itself, so the values are equal and
// no arrow appears. With type none or count the items are kept but nothing is drawn.
void JQ_DetailinfoCtrl::ResetINFO(Shared<JQ_ItemBase> vITEM, Shared<JQ_ItemBase> vGearITEM)
{
    m_vItem = std::move(vITEM);
    m_vGearItem = std::move(vGearITEM);
    if (m_eType == JQ_DetailInfoType::compare) {
        ResetINFO(m_vGearItem);
    } else if (m_eType == JQ_DetailInfoType::item) {
        ResetINFO(m_vItem);
    }
}

void JQ_DetailinfoCtrl::ResetINFO(const Shared<JQ_ItemBase>& vITEM)
{
    // The section painters dereference a_vItemData without testing it, so this check has to stay
    // ahead of them.
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    ResetItemCtrl(vITEM);
    ResetStat(vITEM);
    ResetElement(vITEM);
    ResetOption(vITEM);
    ResetSkill(vITEM);
    ResetButton(vITEM);
    ResetSmithBtn(vITEM);
}

void JQ_DetailinfoCtrl::ResetItemCtrl(const Shared<JQ_ItemBase>& vITEM)
{
    if (!m_vItemName) {
        return;
    }
    std::string strName = engine::Localization::Get(vITEM->a_vItemData()->a_strNameKey());
    // The reinforce suffix starts at 1; an item at 0 shows its bare name.
    if (vITEM->a_iReinforce() >= 1) {
        strName += " " + JQ_UIBase::ResetReinforceColor(vITEM->a_iReinforce(), true);
    }
    m_vItemName->SetText(strName);
    if (vITEM.As<JQ_GearItem>()) {
        m_vItemName->SetColor(JQ_ItemCtrl::GetGradeColor(vITEM->a_eGrade()));
    }
}

// Fills the fixed stat rows from the item's use stats: row i shows entry i. Each row is first
// blanked, then filled, then perhaps locked by grade, and last given an arrow against the worn
// gear.
void JQ_DetailinfoCtrl::ResetStat(const Shared<JQ_ItemBase>& vITEM)
{
    const auto& vUseSTATs = vITEM->a_vItemData()->a_vUseSTATs();
    const auto vGradeData = JQ_ItemGradeData::GetItemGradeData(vITEM->a_eGrade());
    const auto iRowCount = static_cast<int>(m_vItemStat.size());
    for (int i = 0; i < iRowCount; ++i) {
        auto vName = GetItemStatTypeName(i);
        auto vNameLabel = LabelOf(vName);
        auto vValue = GetItemStat(i);
        // A row needs both its name and its value widget; without either one it is skipped as a
        // whole.
        if (!vName || !vValue) {
            continue;
        }
        auto vAdd = GetItemStatCompare(i);
        auto vArrow = GetItemStatCompareImg(i);
        SetActive(vName, false);
        SetActive(vValue, false);
        SetActive(vAdd, false);
        SetActive(vArrow, false);
        // The row was hidden just above, so an item with two use stats leaves the third row blank
        // instead of showing the previous item's numbers.
        if (i >= static_cast<int>(vUseSTATs.size())) {
            continue;
        }
        const JQ_StatType eStat = vUseSTATs[static_cast<std::size_t>(i)];
        SetActive(vName, true);
        SetActive(vValue, true);
        // An earlier item may have left this row at the locked alpha, so full alpha is restored
        // before the lock test. The name label takes over the value label's colour, not just its
        // alpha.
        glm::vec4 vColor = vValue->Color();
        vColor.w = 1.0f;
        vValue->SetColor(vColor);
        if (vNameLabel) {
            vNameLabel->SetColor(vColor);
        }
        ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(eStat));
        const int iShown = vITEM->GetPureSTAT(eStat);
        vValue->SetText(CommaText(iShown));
        auto vLock = GetItemStatLock(i);
        SetActive(vLock, false);

        // The grade opens the first a_iStatCount rows. With a count of 2, rows 0 and 1 show
        // values, while row 2 keeps a faint name, hides its number and shows the lock. Without a
        // grade row nothing is locked.
        if (vGradeData && i >= vGradeData->a_iStatCount()) {
            SetActive(vValue, false);
            SetActive(vAdd, false);
            SetActive(vArrow, false);
            vColor.w = kLockedAlpha;
            vValue->SetColor(vColor);
            if (vNameLabel) {
                vNameLabel->SetColor(vColor);
            }
            SetActive(vLock, true);
            continue;
        }
        // Arrows need both a chosen item and worn gear with chart data; with a free equipment slot
        // the numbers stand alone.
        if (!m_vItem || !m_vGearItem || !m_vGearItem->a_vItemData()) {
            continue;
        }
        const auto& vWornSTATs = m_vGearItem->a_vItemData()->a_vUseSTATs();
        // A stat the worn gear doesn't use is left without an arrow, since there is nothing of the
        // same kind to measure it against.
        if (std::find(vWornSTATs.begin(), vWornSTATs.end(), eStat) == vWornSTATs.end()) {
            continue;
        }
        const int iWorn = m_vGearItem->GetPureSTAT(eStat);
        // A worn value below 1 counts as nothing to compare, and equal values must not reach
        // ShowArrow. Worn 80 against shown 100 goes on to an up arrow.
        if (iWorn < 1 || iWorn == iShown) {
            continue;
        }
        ShowArrow(vArrow, iShown, iWorn);
    }
}

// The element line carries one word and one number, both picked by whether the item is defensive.
void JQ_DetailinfoCtrl::ResetElement(const Shared<JQ_ItemBase>& vITEM)
{
    const JQ_ElementType eElement = vITEM->GetElementType(false, nullptr);
    const std::string strElement = engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement));
    // Gear without a use stat counts as offensive.
    const auto& vUseSTATs = vITEM->a_vItemData()->a_vUseSTATs();
    // The first use stat alone decides: DP in front gives the defence word and ElementDP, anything
    // else the attack word and ElementAP. DP further back in the list has no effect.
    const bool bDefence = !vUseSTATs.empty() && vUseSTATs.front() == JQ_StatType::DP;
    const char* strWordKEY = bDefence ? "text_key_ui_inven_def" : "text_key_ui_inven_attack";
    const JQ_StatType eValueStat = bDefence ? JQ_StatType::ElementDP : JQ_StatType::ElementAP;
    if (m_vItemElementTypeName) {
        m_vItemElementTypeName->SetText(strElement + " " + engine::Localization::Get(strWordKEY));
    }
    if (m_vItemElementStat) {
        m_vItemElementStat->SetText(CommaText(vITEM->GetPureSTAT(eValueStat)));
    }
    // The element isn't compared with the worn gear, so its difference label and arrow stay
    // hidden.
    SetActive(m_vItemElementAdd, false);
    SetActive(m_vItemElementCompareImg, false);
}

// Works in two passes: hide all option rows, then fill as many as the item has options. The hiding
// comes first so that an item with fewer options doesn't keep the previous item's rows.
void JQ_DetailinfoCtrl::ResetOption(const Shared<JQ_ItemBase>& vITEM)
{
    const auto iRowCount = static_cast<int>(m_vItemOption.size());
    for (int i = 0; i < iRowCount; ++i) {
        auto vName = GetItemOptionTypeName(i);
        auto vValue = GetItemOption(i);
        if (!vName || !vValue) {
            continue;
        }
        SetActive(vName, false);
        SetActive(vValue, false);
        SetActive(GetItemOptionCompare(i), false);
        SetActive(GetItemOptionCompareImg(i), false);
    }

    int k = 0;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        // The row number advances even for an entry that is skipped below, so a missing option
        // leaves its own row blank and doesn't shift the later ones up.
        const int iRow = k++;
        // Options beyond the rows of the template are not drawn: with three rows, a fourth entry
        // ends the loop.
        if (iRow >= iRowCount) {
            break;
        }
        auto vName = GetItemOptionTypeName(iRow);
        auto vValue = GetItemOption(iRow);
        if (!vName || !vValue || !vOption) {
            continue;
        }
        SetActive(vName, true);
        SetActive(vValue, true);
        const float fRating = vOption->a_fOptionRating();
        // The rating is turned into an index into the colour list, and the name and value share
        // that colour.
        const glm::vec4 vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating));
        ResetFormatKEY(vName, "text_key_ui_format_itemrating",
                       {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)),
                        JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
        vName->SetColor(vColor);
        const int iShown = vOption->GetSTAT(eStat);
        vValue->SetText(CommaText(iShown));
        vValue->SetColor(vColor);

        if (!m_vGearItem) {
            continue;
        }
        const auto& dicWorn = m_vGearItem->a_dicItemOptions();
        // Options are matched by stat, not by row, so the worn gear may hold the same option in a
        // different place.
        const auto itWorn = dicWorn.find(eStat);
        if (itWorn == dicWorn.end() || !itWorn->second) {
            continue;
        }
        const int iWorn = itWorn->second->GetSTAT(eStat);
        // A worn value of 0 or less gives no arrow, and equal values are kept away from ShowArrow.
        if (iWorn > 0 && iWorn != iShown) {
            ShowArrow(GetItemOptionCompareImg(iRow), iShown, iWorn);
        }
    }
}

void JQ_DetailinfoCtrl::ResetSkill(const Shared<JQ_ItemBase>& vITEM)
{
    const auto& vSkill = vITEM->a_vItemSkill();
    auto vSkillData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    // The skill block belongs to weapons; other parts, and weapons without a skill, hide it.
    if (vITEM->a_vItemData()->a_eEquipPartID() != JQ_EquipPart::weapon || !vSkill) {
        SetActive(m_vSkillSet, false);
        return;
    }
    SetActive(m_vSkillSet, true);
    if (!vSkillData) {
        return;
    }
    ResetLocalizeKEY(m_vSkillName, vSkillData->a_strNameKey());
    if (m_vSkillIcon) {
        m_vSkillIcon->SetSpriteName(vSkillData->a_strIconSprite());
    }
}

// Sets button texts and visibility from two facts, where the gear is worn and whether it is
// locked. OnLockComplete reuses it because the lock text and the sell button depend on the lock.
void JQ_DetailinfoCtrl::ResetButton(const Shared<JQ_ItemBase>& vITEM)
{
    auto vGear = vITEM.As<JQ_GearItem>();
    if (!vGear) {
        return;
    }
    // Despite its prefix a_bEquip is not a flag: it tells unworn, worn in the current slot, and
    // other worn states apart. Just currentslot turns the button into unequip; gear worn elsewhere
    // still offers equip.
    const JQ_EquipType eEquip = vGear->a_bEquip();
    ResetLocalizeKEY(m_vEquipButtonText, eEquip == JQ_EquipType::currentslot ? "text_key_ui_inven_unequip"
                                                                             : "text_key_ui_inven_equip");
    ResetLocalizeKEY(m_vLockButtonText, vGear->a_bLock() ? "text_key_ui_unlock" : "text_key_ui_lock");
    if (m_vSellButton) {
        // Locked or worn gear can't be sold from here, so the button is shown only when neither
        // holds.
        m_vSellButton->SetActive(!vGear->a_bLock() && eEquip == JQ_EquipType::none);
    }
    if (m_vAllReleaseButton) {
        // Worn in any slot is enough for release-all, unlike the unequip text above.
        m_vAllReleaseButton->SetActive(eEquip != JQ_EquipType::none);
        if (eEquip != JQ_EquipType::none) {
            ResetLocalizeKEY(m_vAllReleaseButtonText, "text_key_btn_all_release_gear");
        }
    }
    // Reads back the state set above, so the sell text is refreshed only while its button is
    // visible.
    if (m_vSellButton && m_vSellButton->IsActiveSelf()) {
        ResetLocalizeKEY(m_vSellButtonText, "text_key_ui_inven_sell");
    }
}

// Works out a text key and an enabled flag for each smithy step, then applies them to the matching
// button. An item that isn't gear counts as unworn here.
void JQ_DetailinfoCtrl::ResetSmithBtn(const Shared<JQ_ItemBase>& vITEM)
{
    auto vGear = vITEM.As<JQ_GearItem>();
    const JQ_EquipType eEquip = vGear ? vGear->a_bEquip() : JQ_EquipType::none;
    const bool bUnworn = eEquip == JQ_EquipType::none;
    const int iLevel = vITEM->a_iUpgrade();
    const int iLevelCap = vITEM->a_iMaxUpgrade();
    const JQ_ItemGradeType eGrade = vITEM->a_eGrade();
    const bool bTopGrade = vGear && eGrade == JQ_ItemGradeType::imperishability;

    struct SmithState {
        const char* strKEY;
        bool bEnabled;
    };
    auto StateOf = [&](JQ_SmithType eType) -> SmithState {
        switch (eType) {
        case JQ_SmithType::grow:
            return {"text_key_ui_inven_smith_menu_levelup", iLevel < iLevelCap};
        case JQ_SmithType::mix:
            // Top-grade gear has no higher mix, so the same button becomes combine. That drops the
            // level condition and asks only that the gear is unworn.
            if (bTopGrade) {
                return {"text_key_ui_inven_smith_menu_combine", bUnworn};
            }
            return {"text_key_ui_inven_smith_menu_mix", iLevel >= kSmithLevel && bUnworn};
        // Advancing needs level 20 and a grade below the top one. Being worn doesn't block it,
        // unlike mixing.
        case JQ_SmithType::adv:
            return {"text_key_ui_inven_smith_menu_advance",
                    iLevel >= kSmithLevel && eGrade < JQ_ItemGradeType::imperishability};
        // Transcending takes over where levelling and advancing end: level at the cap, top grade
        // or above, and fewer than ten transcendences. Grade none is ruled out by a test of its
        // own. At level 40 of 40 with 9 transcendences the button is open.
        case JQ_SmithType::trans:
            return {"text_key_ui_inven_smith_menu_transcend",
                    iLevel >= iLevelCap && eGrade >= JQ_ItemGradeType::imperishability &&
                        eGrade != JQ_ItemGradeType::none && vITEM->a_iTranscendence() < kTranscendMAX};
        default:
            return {"text_key_ui_inven_smith_menu_reinforce", true};
        }
    };

    // The enum value doubles as the index into m_vSmithBtnSet, so the order of the buttons in the
    // template must follow JQ_SmithType.
    for (int i = 0; i < static_cast<int>(JQ_SmithType::count); ++i) {
        const auto eType = static_cast<JQ_SmithType>(i);
        auto vButton = GetSmithBtnSet(eType);
        if (!vButton) {
            continue;
        }
        const SmithState vState = StateOf(eType);
        glm::vec4 vColor = vButton->Color();
        vColor.w = vState.bEnabled ? 1.0f : kDimmedAlpha;
        vButton->SetColor(vColor);
        // Fading alone would leave the button tappable, so the collider follows the same flag.
        if (auto vCollider = vButton->GetObject()->GetComponent<engine::TouchCollider>()) {
            vCollider->SetEnabled(vState.bEnabled);
        }
        if (auto vText = vButton->GetObject()->GetComponentInChildren<engine::Localize>(true)) {
            ResetLocalizeKEY(vText, vState.strKEY);
        }
    }
}

Shared<JQ_GearItem> JQ_DetailinfoCtrl::SlotGear(const Ref<engine::Object>& vObj, bool bShownOnly) const
{
    auto vSlot = vObj ? vObj->GetComponent<JQ_ItemCtrl>() : nullptr;
    if (!vSlot) {
        return nullptr;
    }
    // With bShownOnly set, a slot holding a different item than the window draws yields null, so a
    // tap can't act on gear the player isn't looking at.
    if (bShownOnly && vSlot->a_vItem() != ShownItem()) {
        return nullptr;
    }
    return vSlot->a_vItem().As<JQ_GearItem>();
}

// Hands the tapped object and its gear to the request, the same pair that OnLockComplete takes. A
// slot that doesn't hold the shown gear, or a missing account, ends the tap without a request.
void JQ_DetailinfoCtrl::OnLock(Ref<engine::Object> vObj)
{
    auto vGear = SlotGear(vObj, true);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vGear || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_ITEM_LOCK(SelfAs<JQ_DetailinfoCtrl>(), vObj, vGear));
}

void JQ_DetailinfoCtrl::OnLockComplete(Ref<engine::Object> vObj, Shared<JQ_GearItem> vITEM)
{
    if (!vITEM) {
        return;
    }
    // A lock change affects the buttons alone, so the other sections are not repainted. The slot
    // and the message below are handled independently, and either may be absent.
    if (auto vShown = ShownItem()) {
        ResetButton(vShown);
    }
    if (auto vSlot = vObj ? vObj->GetComponent<JQ_ItemCtrl>() : nullptr) {
        vSlot->ResetITEM(vITEM, JQ_InventoryIconType::big);
    }
    if (auto vInventory = GetInventoryUI()) {
        vInventory->OnLockMessage(vITEM->a_bLock());
    }
}

void JQ_DetailinfoCtrl::OnSkillInfo(Ref<engine::Object> vObj)
{
    // Passing false lets a slot other than the shown item's open its skill.
    auto vGear = SlotGear(vObj, false);
    auto vInventory = GetInventoryUI();
    if (!vGear || !vInventory || !vGear->a_vItemSkill()) {
        return;
    }
    vInventory->OnOpenSkillInfoPopup(vGear->a_vItemSkill());
}

Ref<engine::Localize> JQ_DetailinfoCtrl::GetItemStatTypeName(int iIndex)
{
    return At(m_vItemStatTypeName, iIndex);
}

Ref<engine::Label> JQ_DetailinfoCtrl::GetItemStat(int iIndex)
{
    return At(m_vItemStat, iIndex);
}

Ref<engine::Label> JQ_DetailinfoCtrl::GetItemStatCompare(int iIndex)
{
    return At(m_vItemStatAdd, iIndex);
}

Ref<engine::Sprite> JQ_DetailinfoCtrl::GetItemStatCompareImg(int iIndex)
{
    return At(m_vItemStatCompareImg, iIndex);
}

Ref<engine::Object> JQ_DetailinfoCtrl::GetItemStatLock(int iIndex)
{
    return At(m_vItemStatLockSet, iIndex);
}

Ref<engine::Label> JQ_DetailinfoCtrl::GetItemOptionTypeName(int iIndex)
{
    return At(m_vItemOptionTypeName, iIndex);
}

Ref<engine::Label> JQ_DetailinfoCtrl::GetItemOption(int iIndex)
{
    return At(m_vItemOption, iIndex);
}

Ref<engine::Label> JQ_DetailinfoCtrl::GetItemOptionCompare(int iIndex)
{
    return At(m_vItemOptionAdd, iIndex);
}

Ref<engine::Sprite> JQ_DetailinfoCtrl::GetItemOptionCompareImg(int iIndex)
{
    return At(m_vItemOptionCompareImg, iIndex);
}

// A rating index without a colour component falls back to opaque white, which keeps the text
// readable.
glm::vec4 JQ_DetailinfoCtrl::GetItemOptionRateColor(int iIndex)
{
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}

Ref<engine::Sprite> JQ_DetailinfoCtrl::GetSmithBtnSet(JQ_SmithType eType)
{
    return At(m_vSmithBtnSet, eType);
}
