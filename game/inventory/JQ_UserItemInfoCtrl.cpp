/*
 * Fills the detail panel of one item and compares it with the gear the viewer wears in the same
 * part. Two panels of this class work together: the one whose m_vMyUserInfoCtrl is set shows the
 * inspected item, and the panel it points to shows the viewer's own. ResetItemInfo fills the
 * widgets, stores the item and calls OnClickCompareItem, which fills the second panel through its
 * own ResetItemInfo. That nested call goes no deeper as long as the second panel has no partner.
 * Arrows are cleared before the comparison sets them, so this order matters.
 */
#include "game/inventory/JQ_UserItemInfoCtrl.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_AtlasType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_UserItemIconCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_UserUpDownColorType.h"

// The compare handler is described along with the fields so that the layout's button can reach it.
// m_vGearItem is not listed, as it is set at run time by ResetItemInfo.
ENGINE_DESCRIBE(JQ_UserItemInfoCtrl, FIELD(m_vGameObjCtrl), FIELD(m_vItemIconCtrl), FIELD(m_vItemName),
                FIELD(m_vStatNames), FIELD(m_vStatValues), FIELD(m_vStatLocks), FIELD(m_vOptionRatingColors),
                FIELD(m_vOptionNames), FIELD(m_vOptionValues), FIELD(m_vAtlasSampleOptionDescLabel),
                FIELD(m_vSkillSet), FIELD(m_vSkillName), FIELD(m_vSkillIcon), FIELD(m_vReinforceLabel),
                FIELD(m_vStatArrow), FIELD(m_vOptionArrow), FIELD(m_vUpArrowColor), FIELD(m_vUserItemInfo),
                FIELD(m_vMyUserInfoCtrl), FIELD(m_vMyNameLabel), METHOD(OnClickCompareItem))

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The Count entries serve as the row numbers: 3 basic stats and, below, 4 options.
constexpr std::size_t kStatRows = static_cast<std::size_t>(JQ_UserItemInfoCtrl::JQ_ItemBasicStatType::Count);
constexpr std::size_t kOptionRows =
    static_cast<std::size_t>(JQ_UserItemInfoCtrl::JQ_ItemOptionStatType::Count);

// The text key and the colour belong to two components of the same object, so colouring a
// localized name goes through its label.
Ref<engine::Label> LabelOf(const Ref<engine::Localize>& vLocalize)
{
    return vLocalize ? vLocalize->GetObject()->GetComponent<engine::Label>() : nullptr;
}

template <class T> void Show(const Ref<T>& vWidget, bool bShow)
{
    SetActive(vWidget, bShow);
}

// The option's value for a stat, 0 when the item has no such option.
int OptionValue(const Shared<JQ_ItemBase>& vITEM, JQ_StatType eStat)
{
    if (!vITEM) {
        return 0;
    }
    const auto& dicOptions = vITEM->a_dicItemOptions();
    auto it = dicOptions.find(eStat);
    return it != dicOptions.end() && it->second ? it->second->GetSTAT(eStat) : 0;
}

} // namespace

// Sizes the lists up front with empty entries, which is why the row code tests each widget before
// use. The arrow lists start empty.
JQ_UserItemInfoCtrl::JQ_UserItemInfoCtrl()
    : m_vStatNames(kStatRows), m_vStatValues(kStatRows), m_vStatLocks(kStatRows),
      m_vOptionRatingColors(kOptionRows, kWhite), m_vOptionNames(kOptionRows), m_vOptionValues(kOptionRows)
{
}

void JQ_UserItemInfoCtrl::ResetItemInfo(Shared<JQ_GearItem> vGearItem, std::string strNickName,
                                        Shared<JQ_GearItem> vCompareItem)
{
    // Without an item the panel is not even opened and keeps its former content.
    if (!vGearItem) {
        return;
    }
    Enable();
    if (m_vItemIconCtrl) {
        m_vItemIconCtrl->ResetIcon(vGearItem);
    }
    ResetItemCtrl(vGearItem);
    ResetStat(vGearItem);
    ResetOption(vGearItem);
    ResetSkill(vGearItem);
    // Must come before the comparisons below, which would otherwise have their arrows hidden
    // again.
    ResetArrow();
    ResetReinforceIcon(vGearItem);

    // OnClickCompareItem reads the stored item, so it has to be set before that call.
    m_vGearItem = vGearItem;
    // Passing this panel marks the call as automatic: if the viewer wears nothing in that part, no
    // message box opens.
    OnClickCompareItem(SelfAs<JQ_UserItemInfoCtrl>());

    if (m_vMyNameLabel) {
        if (m_vMyUserInfoCtrl) {
            m_vMyNameLabel->SetText(strNickName);
        } else {
            // The viewer's own panel names the viewer.
            auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
            m_vMyNameLabel->SetText(vAccount ? vAccount->a_strNickName() : std::string());
        }
    }
    // Set when OnClickCompareItem fills the viewer's own panel; its arrows then judge the viewer's
    // item against the inspected one.
    if (vCompareItem) {
        ResetCompareInfo(vGearItem, vCompareItem);
    }
}

void JQ_UserItemInfoCtrl::Enable()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Enable();
    } else {
        GetObject()->SetActive(true);
    }
}

void JQ_UserItemInfoCtrl::Close()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Disable();
    } else {
        GetObject()->SetActive(false);
    }
    // The partner panel was opened by the comparison, so it closes together with this one.
    if (m_vMyUserInfoCtrl) {
        m_vMyUserInfoCtrl->GetObject()->SetActive(false);
    }
    // Undoes the hiding done by OnClickCompareItem, so that the next opening starts with this
    // object visible.
    SetActive(m_vUserItemInfo, true);
}

void JQ_UserItemInfoCtrl::ResetItemCtrl(Shared<JQ_ItemBase> vITEM)
{
    if (!m_vItemName || !vITEM || !vITEM->a_vItemData()) {
        return;
    }
    std::string strName = engine::Localization::Get(vITEM->a_vItemData()->a_strNameKey());
    // Reinforce 0 adds nothing to the name; from 1 on the coloured reinforce text follows after a
    // space.
    if (vITEM->a_iReinforce() >= 1) {
        strName += " " + JQ_UIBase::ResetReinforceColor(vITEM->a_iReinforce(), true);
    }
    m_vItemName->SetText(strName);
    // Only gear gets the grade colour; for other items the label keeps the colour it has.
    if (vITEM.As<JQ_GearItem>()) {
        m_vItemName->SetColor(JQ_ItemCtrl::GetGradeColor(vITEM->a_eGrade()));
    }
}

// Fills the rows in two passes each: first the stat's name and value, then, if the grade does not
// reach that row, the locked look over it. With three stats and a grade count of 1, row 0 shows
// its value, while rows 1 and 2 show a faint name, a lock and no value.
void JQ_UserItemInfoCtrl::ResetStat(Shared<JQ_ItemBase> vITEM)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    const auto& vUseSTATs = vITEM->a_vItemData()->a_vUseSTATs();
    auto vGradeData = JQ_ItemGradeData::GetItemGradeData(vITEM->a_eGrade());
    for (int i = 0; i < static_cast<int>(m_vStatValues.size()); ++i) {
        auto vName = GetItemStatTypeName(i);
        auto vValue = GetItemStat(i);
        auto vNameLabel = LabelOf(vName);
        // A row needs both widgets; if either is missing, the whole row is left alone.
        if (!vName || !vValue) {
            continue;
        }
        // Hidden first, so a row beyond the item's stats does not keep the previous item's text.
        Show(vName, false);
        Show(vValue, false);
        if (i >= static_cast<int>(vUseSTATs.size())) {
            continue;
        }
        const auto eStat = vUseSTATs[static_cast<std::size_t>(i)];
        if (eStat != JQ_StatType::None) {
            Show(vName, true);
            Show(vValue, true);
            glm::vec4 vColor = vValue->Color();
            // Full opacity has to be restored, since a locked row of an earlier item may have left
            // the name at 0.2.
            vColor.w = 1.0f;
            if (vNameLabel) {
                vNameLabel->SetColor(vColor);
            }
            ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(eStat));
            vValue->SetText(InsertComma(std::to_string(vITEM->GetPureSTAT(eStat))));
            SetActive(GetItemStatLock(i), false);
        }
        // Runs after the block above because it overrides its colour, lock and text. The count is
        // compared with a row index from 0, so a count of 2 unlocks rows 0 and 1. Without grade
        // data no row is locked here.
        if (vGradeData && i >= vGradeData->a_iStatCount()) {
            // Not yet unlocked at this grade.
            glm::vec4 vColor = vValue->Color();
            vColor.w = 0.2f;
            if (vNameLabel) {
                vNameLabel->SetColor(vColor);
            }
            SetActive(GetItemStatLock(i), true);
            vValue->SetText({});
        }
    }
}

// Clears the option rows, then fills them in the order of the item's option map. A null item
// therefore leaves the rows cleared.
void JQ_UserItemInfoCtrl::ResetOption(Shared<JQ_ItemBase> vITEM)
{
    for (int i = 0; i < static_cast<int>(m_vOptionValues.size()); ++i) {
        auto vName = GetItemOptionTypeName(i);
        auto vValue = GetItemOption(i);
        if (vName && vValue) {
            Show(vName, false);
            Show(vValue, false);
        }
    }
    if (!vITEM) {
        return;
    }
    int j = 0;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        // Counted before the empty check, so an empty option keeps its row blank and the later
        // ones stay in place.
        const int iRow = j++;
        if (!vOption) {
            continue;
        }
        auto vName = GetItemOptionTypeName(iRow);
        auto vValue = GetItemOption(iRow);
        const float fRating = vOption->a_fOptionRating();
        const auto vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating));
        if (vName) {
            Show(vName, true);
            // The format key receives the translated stat name first and the rating letter second;
            // swapping them would swap them in the text.
            ResetFormatKEY(vName, "text_key_ui_format_itemrating",
                           {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)),
                            JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
            vName->SetColor(vColor);
        }
        if (vValue) {
            Show(vValue, true);
            vValue->SetText(InsertComma(std::to_string(vOption->GetSTAT(eStat))));
            vValue->SetColor(vColor);
        }
    }
}

void JQ_UserItemInfoCtrl::ResetSkill(Shared<JQ_ItemBase> vITEM)
{
    if (!m_vSkillSet) {
        return;
    }
    // Hidden up front, so each early return below leaves the skill block off. Only a weapon with a
    // skill and its chart data turns it on again.
    m_vSkillSet->SetActive(false);
    if (!vITEM || !vITEM->a_vItemData() || vITEM->a_vItemData()->a_eEquipPartID() != JQ_EquipPart::weapon ||
        !vITEM->a_vItemSkill()) {
        return;
    }
    auto vSkillData = vITEM->a_vItemSkill()->a_vCharSkillData();
    if (!vSkillData) {
        return;
    }
    m_vSkillSet->SetActive(true);
    ResetLocalizeKEY(m_vSkillName, vSkillData->a_strNameKey());
    if (m_vSkillIcon) {
        m_vSkillIcon->SetSpriteName(vSkillData->a_strIconSprite());
    }
}

void JQ_UserItemInfoCtrl::ResetArrow()
{
    for (const auto& vArrow : m_vStatArrow) {
        Show(vArrow, false);
    }
    for (const auto& vArrow : m_vOptionArrow) {
        Show(vArrow, false);
    }
}

void JQ_UserItemInfoCtrl::ResetReinforceIcon(Shared<JQ_ItemBase> vITEM)
{
    if (!m_vReinforceLabel || !vITEM) {
        return;
    }
    Show(m_vReinforceLabel, vITEM->a_iReinforce() > 0);
    // Written at 0 as well, when the label has just been hidden.
    m_vReinforceLabel->SetText(JQ_UIBase::ResetReinforceColor(vITEM->a_iReinforce(), false));
}

// Looks up the viewer's gear for the same part. If there is some, the partner panel shows it and
// both panels get arrows; if not, the arrows here all point up. A null vCtrl means the viewer
// asked for the comparison, and only then is the failure reported. Does nothing on a panel without
// a partner or before an item was stored.
void JQ_UserItemInfoCtrl::OnClickCompareItem(Ref<JQ_UserItemInfoCtrl> vCtrl)
{
    if (!m_vMyUserInfoCtrl || !m_vGearItem || !m_vGearItem->a_vItemData()) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vOwnDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vOwnGear = vOwnDB ? vOwnDB->GetGearItem(m_vGearItem->a_vItemData()->a_eEquipPartID()) : nullptr;
    if (vOwnGear) {
        // The same pair is compared from both sides: with 120 on the inspected item and 100 on the
        // viewer's, the arrow points up here and down over there. The empty nickname is not used
        // by a panel without a partner, which takes the account's name.
        m_vMyUserInfoCtrl->ResetItemInfo(vOwnGear, {}, m_vGearItem);
        ResetCompareInfo(m_vGearItem, vOwnGear);
        SetActive(m_vUserItemInfo, false);
        return;
    }
    ResetDefaultArrow(m_vStatArrow);
    ResetDefaultArrow(m_vOptionArrow);
    if (!vCtrl) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton,
                            engine::Localization::Get("text_key_ui_fail_equip_item_info"), {"text_key_ui_ok"},
                            {{}}, true);
        }
    }
}

// Sets the arrows for vCurrentItem, the item this panel shows: up where it beats vTargetItem, down
// where it falls behind, hidden where both are equal. Stats and options are taken from the current
// item, so an option found only on the target gets no arrow.
void JQ_UserItemInfoCtrl::ResetCompareInfo(Shared<JQ_GearItem> vCurrentItem, Shared<JQ_GearItem> vTargetItem)
{
    if (!vCurrentItem || !vTargetItem || !vCurrentItem->a_vItemData()) {
        return;
    }
    const auto& vUseSTATs = vCurrentItem->a_vItemData()->a_vUseSTATs();
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        auto vArrow = At(m_vStatArrow, i);
        if (!vArrow) {
            continue;
        }
        const int a = vCurrentItem->GetPureSTAT(vUseSTATs[i]);
        const int b = vTargetItem->GetPureSTAT(vUseSTATs[i]);
        // With 120 against 100 the arrow shows and points up, with 100 against 120 it points down.
        // Equal values hide it, and its direction no longer matters.
        Show(vArrow, a != b);
        PointArrow(vArrow, b < a);
    }
    int j = 0;
    for (const auto& [eStat, vOption] : vCurrentItem->a_dicItemOptions()) {
        if (!vOption) {
            continue;
        }
        auto vArrow = At(m_vOptionArrow, j++);
        if (!vArrow) {
            continue;
        }
        const int a = vOption->GetSTAT(eStat);
        // An option the target lacks counts as 0, so a positive value here points up.
        const int b = OptionValue(vTargetItem, eStat);
        Show(vArrow, a != b);
        PointArrow(vArrow, b < a);
    }
}

// Used when there is nothing to compare with: the item counts as better throughout.
void JQ_UserItemInfoCtrl::ResetDefaultArrow(const std::vector<Ref<engine::Sprite>>& vArrows)
{
    for (const auto& vArrow : vArrows) {
        if (vArrow) {
            Show(vArrow, true);
            PointArrow(vArrow, true);
        }
    }
}

// Uses vArrow unchecked, so callers must test it first. Direction and colour are set together here
// to keep them from disagreeing.
void JQ_UserItemInfoCtrl::PointArrow(const Ref<engine::Sprite>& vArrow, bool bUp)
{
    // The half turn is written as raw components, as the layouts expect it.
    vArrow->GetObject()->SetLocalRotation(bUp ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                              : glm::quat(0.0f, 0.0f, 0.0f, 180.0f));
    vArrow->SetColor(GetColor(bUp ? JQ_UserUpDownColorType::up : JQ_UserUpDownColorType::down));
}

void JQ_UserItemInfoCtrl::ActiveOptionLabel(bool bActive)
{
    if (m_vItemIconCtrl) {
        m_vItemIconCtrl->ActiveOptionLabel(bActive);
    }
}

// Chooses the shop or the ordinary wording of the explanation lines by the collection's type. A
// layout with two entries gets only the first line written, one with three gets the first two.
void JQ_UserItemInfoCtrl::ResetAtlasSampleOptionLabel(
    const std::vector<Shared<JQ_ItemOptionData>>& vOptionList, JQ_AtlasType eType)
{
    const bool bPackage = eType == JQ_AtlasType::package;
    const auto& vLines = m_vAtlasSampleOptionDescLabel;
    // Two and three entries, as the layouts were made for.
    if (vLines.size() >= 2) {
        ResetLocalizeKEY(vLines[0],
                         bPackage ? "text_key_ui_item_option_shop_01" : "text_key_ui_item_option_01");
    }
    if (vLines.size() >= 3) {
        ResetLocalizeKEY(vLines[1],
                         bPackage ? "text_key_ui_item_option_shop_02" : "text_key_ui_item_option_02");
    }
}

Ref<engine::Localize> JQ_UserItemInfoCtrl::GetItemStatTypeName(int iIndex)
{
    return At(m_vStatNames, iIndex);
}

Ref<engine::Label> JQ_UserItemInfoCtrl::GetItemStat(int iIndex)
{
    return At(m_vStatValues, iIndex);
}

Ref<engine::Object> JQ_UserItemInfoCtrl::GetItemStatLock(int iIndex)
{
    return At(m_vStatLocks, iIndex);
}

Ref<engine::Label> JQ_UserItemInfoCtrl::GetItemOptionTypeName(int iIndex)
{
    return At(m_vOptionNames, iIndex);
}

Ref<engine::Label> JQ_UserItemInfoCtrl::GetItemOption(int iIndex)
{
    return At(m_vOptionValues, iIndex);
}

// Takes a rating index, not a row number. This palette belongs to the panel and is separate from
// that of the icon block, so the two must be kept in step for the same letter to have the same
// colour.
glm::vec4 JQ_UserItemInfoCtrl::GetItemOptionRateColor(int iIndex)
{
    const bool bInside = iIndex >= 0 && static_cast<std::size_t>(iIndex) < m_vOptionRatingColors.size();
    return bInside ? m_vOptionRatingColors[static_cast<std::size_t>(iIndex)] : kWhite;
}

// The enum value is the index into the layout's list; an entry that is not there leaves the arrow
// untinted.
glm::vec4 JQ_UserItemInfoCtrl::GetColor(JQ_UserUpDownColorType eType)
{
    const auto iType = static_cast<std::size_t>(eType);
    return iType < m_vUpArrowColor.size() ? m_vUpArrowColor[iType] : kWhite;
}
