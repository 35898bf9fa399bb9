/*
 * Lets the player pick two gear items, choose an option row on each, and send the transfer to the
 * server. ResetItem and ResetPickItem change the slots, then refresh captions and outlines, the
 * option rows, and last the preview and the same-stat lock, which read the stat lists that the row
 * rebuild fills. Those lists, m_vBaseOption and m_vMaterialOption, map a row number to its stat,
 * and the two selected rows are looked up in them. OnClickStart checks and asks for confirmation,
 * StartAPI sends the request, MoveResult keeps the answer and starts the animation, and OnUICamera
 * and ShowResult finish the sequence.
 */
#include "game/inventory/JQ_OptionChangeCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_OptionChangeResultCtrl.h"
#include "game/inventory/JQ_OptionChangeResultData.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_OptionChangeCtrl, FIELD(m_vBaseItem), FIELD(m_vMaterialItem), FIELD(m_vLabel),
                FIELD(m_vSprite), FIELD(m_vBaseName), FIELD(m_vBaseValue), FIELD(m_vMaterialName),
                FIELD(m_vMaterialValue), FIELD(m_vOptionColor), FIELD(m_vOutline),
                FIELD(m_vBaseOutlineTransform), FIELD(m_vMaterialOutlineTransform), METHOD(OnClickBaseOption),
                METHOD(OnClickMaterialOption), METHOD(OnClickStart), METHOD(StartAPI), METHOD(OnUICamera),
                METHOD(ShowResult))

namespace {

using LabelType = JQ_OptionChangeCtrl::JQ_OptionChangeLabelType;
using OutlineType = JQ_OptionChangeCtrl::JQ_OptionChangeOutlineType;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kDimmedAlpha = 0.4f;
// Added to the text's width so the bubble stays wider than its label: a label 100 wide gives a
// bubble of 140.
constexpr int kBubblePadding = 40;
// Text of base rows that hold no option; such rows on the material side are left blank instead.
constexpr const char* kAddOptionKEY = "text_key_ui_enable_option_add";

// A row is shown or hidden through its label's parent object, so whatever else sits under that
// parent goes with it.
Ref<engine::Object> RowOf(const Ref<engine::Label>& vLabel)
{
    return vLabel ? vLabel->GetObject()->Parent() : nullptr;
}

// True plays each tween forward and false puts it back at its start, which is how Init undoes the
// animation MoveResult played.
void PlayTweens(const Ref<engine::Object>& vObject, bool bPlay)
{
    if (!vObject) {
        return;
    }
    auto vTweens = engine::Tween::OnOrBelow(vObject);
    for (auto& vTween : vTweens) {
        if (!vTween) {
            continue;
        }
        if (bPlay) {
            vTween->PlayForward();
        } else {
            vTween->ResetToBeginning();
        }
    }
}

// The option of the item that gives that stat; none when it has none.
Shared<JQ_ItemOptionBase> OptionOfStat(const Shared<JQ_GearItem>& vITEM, JQ_StatType eStat)
{
    if (!vITEM) {
        return nullptr;
    }
    auto iFound = vITEM->a_dicItemOptions().find(eStat);
    return iFound != vITEM->a_dicItemOptions().end() ? iFound->second : nullptr;
}

// The stat of row iRow of a side's list, when the row is an option.
const JQ_StatType* StatAt(const std::vector<JQ_StatType>& vList, int iRow)
{
    // The pointer aims into vList, so it must not be kept across a call that clears or refills
    // that list, as SetOptionLabel does. The free row just past the last option gives null.
    return iRow >= 0 && static_cast<std::size_t>(iRow) < vList.size() ? &vList[static_cast<std::size_t>(iRow)]
                                                                      : nullptr;
}

} // namespace

// The result holder is made up front because MoveResult and ShowResult use it without a null test.
// The rating keys count from 1 while the array counts from 0, so grade value 0 finds
// "text_key_rarity1" and grade value 7 finds "text_key_rarity8".
JQ_OptionChangeCtrl::JQ_OptionChangeCtrl() : m_vResultDATA(Shared<JQ_OptionChangeResultData>::Make())
{
    for (std::size_t i = 0; i < m_strRatingKEYs.size(); ++i) {
        m_strRatingKEYs[i] = "text_key_rarity" + std::to_string(i + 1);
    }
}

void JQ_OptionChangeCtrl::a_vResultDATA(Shared<JQ_OptionChangeResultData> vDATA)
{
    // The replacement must not be null, since MoveResult and ShowResult dereference it directly.
    m_vResultDATA = std::move(vDATA);
}

Shared<JQ_GearItem> JQ_OptionChangeCtrl::BaseGear() const
{
    return m_vBaseItem ? m_vBaseItem->a_vItem().As<JQ_GearItem>() : nullptr;
}

Shared<JQ_GearItem> JQ_OptionChangeCtrl::MaterialGear() const
{
    return m_vMaterialItem ? m_vMaterialItem->a_vItem().As<JQ_GearItem>() : nullptr;
}

Shared<JQ_ItemBase> JQ_OptionChangeCtrl::GetItemINFO(JQ_OptionChangeDataType eType)
{
    switch (eType) {
    case JQ_OptionChangeDataType::base_item:
        return m_vBaseItem ? m_vBaseItem->a_vItem() : nullptr;
    case JQ_OptionChangeDataType::material_item:
        return m_vMaterialItem ? m_vMaterialItem->a_vItem() : nullptr;
    default:
        return nullptr;
    }
}

Ref<engine::Label> JQ_OptionChangeCtrl::GetLabel(JQ_OptionChangeLabelType eType)
{
    // The enum value doubles as the list index, so m_vLabel has to be filled in enum order:
    // bubble_label, value 4, is the fifth entry. The sprite and outline lists follow the same
    // rule.
    return At(m_vLabel, eType);
}

Ref<engine::Sprite> JQ_OptionChangeCtrl::GetSprite(JQ_OptionChangeSpriteType eType)
{
    return At(m_vSprite, eType);
}

Ref<engine::Object> JQ_OptionChangeCtrl::GetOutline(JQ_OptionChangeOutlineType eType)
{
    return At(m_vOutline, eType);
}

glm::vec4 JQ_OptionChangeCtrl::GetItemOptionRateColor(int iIndex)
{
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : kWhite;
}

void JQ_OptionChangeCtrl::ResetLabelAlpha(const std::vector<Ref<engine::Label>>& vLabels, float fAlpha)
{
    for (const auto& vLabel : vLabels) {
        if (vLabel) {
            vLabel->SetAlpha(fAlpha);
        }
    }
}

void JQ_OptionChangeCtrl::ResetDefaultDATA(Ref<JQ_ItemCtrl> vCtrl)
{
    if (!vCtrl) {
        return;
    }
    vCtrl->a_vItem(nullptr);
    vCtrl->ResetOptionChange();
}

void JQ_OptionChangeCtrl::MoveOutline(JQ_OptionChangeOutlineType eType, int iRow)
{
    auto vOutline = GetOutline(eType);
    const auto& vMarkers =
        eType == OutlineType::base_outline ? m_vBaseOutlineTransform : m_vMaterialOutlineTransform;
    auto vMarker = At(vMarkers, iRow);
    if (vOutline && vMarker) {
        // Only the marker's height is used; x and z are set to 0, so a sideways offset on a marker
        // has no effect. A row without a marker leaves the outline where it was.
        vOutline->SetLocalPosition({0.0f, vMarker->LocalPosition().y, 0.0f});
    }
}

// With no current UI the message is dropped, but the check that called this still returns its
// refusal.
void JQ_OptionChangeCtrl::ShowCheckMessage(const std::string& strMSG)
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {}, true);
    }
}

// ---- Set-up and picking ----

void JQ_OptionChangeCtrl::Init()
{
    if (m_vMaterialItem) {
        m_vMaterialItem->GetObject()->SetActive(true);
    }
    // Both slots are emptied first because the refresh calls below choose what to show by looking
    // at the slots.
    ResetDefaultDATA(m_vBaseItem);
    ResetDefaultDATA(m_vMaterialItem);
    ResetExplainLabel();
    ResetOutline();
    ResetBaseItemOptionLabel();
    ResetMaterialItemOptionLabel();
    ResetLabelAlpha(m_vBaseName, 1.0f);
    ResetLabelAlpha(m_vBaseValue, 1.0f);
    m_vBaseOption.clear();
    m_vMaterialOption.clear();
    // The bubble would still show the last change's value.
    ResetAfterValue();
    PlayTweens(m_vMaterialItem ? m_vMaterialItem->GetObject() : nullptr, false);
}

// A marked list slot is unpicked; an unmarked one fills the base first and then the material. A
// candidate is put into its pick slot before it is tested, because the checks read the slots
// through BaseGear and MaterialGear, and it is taken out again when one fails. Those early returns
// come before any mark, row or selection changes, so a refused pick leaves the panel as it was.
void JQ_OptionChangeCtrl::ResetItem(Ref<JQ_ItemCtrl> vCtrl)
{
    if (!vCtrl || !vCtrl->a_vItem() || !m_vBaseItem || !m_vMaterialItem) {
        return;
    }
    const auto vITEM = vCtrl->a_vItem();
    const auto vBase = m_vBaseItem->a_vItem();
    const auto vMaterial = m_vMaterialItem->a_vItem();
    bool bBaseChanged = false;
    bool bMaterialChanged = false;
    bool bMark = false;
    // When a marked slot's item is in neither pick slot, nothing is emptied and the slot just
    // loses its mark.
    if (vCtrl->GetStateMaterialSetEnabled()) {
        if (vITEM == vBase) {
            m_vBaseItem->a_vItem(nullptr);
            // Stale stats left here would let the same-stat lock match against a base that is
            // gone.
            m_vBaseOption.clear();
            bBaseChanged = true;
        } else if (vITEM == vMaterial) {
            m_vMaterialItem->a_vItem(nullptr);
            m_vMaterialOption.clear();
            bMaterialChanged = true;
        }
    } else if (vBase) {
        // With both slots full, a further item is ignored until one of the two is unpicked.
        if (vMaterial) {
            return;
        }
        m_vMaterialItem->a_vItem(vITEM);
        // Evaluation stops at the first failing check, so a refused item brings up one message at
        // most.
        if (!GetCompareItemPart() || !GetCompareGradeState() || !GetEquipItemState() ||
            !GetOptionCountState()) {
            m_vMaterialItem->a_vItem(nullptr);
            return;
        }
        bMaterialChanged = true;
        bMark = true;
    } else {
        m_vBaseItem->a_vItem(vITEM);
        // A material without a base occurs when the base alone was unpicked. The new base is then
        // tested for kind and grade only, since the lock, equip and option-count checks look at
        // the material, which passed them when it was picked.
        if (vMaterial && (!GetCompareItemPart() || !GetCompareGradeState())) {
            m_vBaseItem->a_vItem(nullptr);
            return;
        }
        bBaseChanged = true;
        bMark = true;
    }
    vCtrl->SetMaterialSetEnabled(bMark);
    m_vBaseItem->ResetOptionChange();
    m_vMaterialItem->ResetOptionChange();
    ResetExplainLabel();
    ResetOutline();
    if (bMaterialChanged) {
        // Row numbers of the previous material mean nothing for the new one, so the choice goes
        // back to the first row.
        m_iMaterialSelectOption = 0;
        MoveOutline(OutlineType::material_outline, 0);
        ResetMaterialItemOptionLabel();
    }
    if (bBaseChanged) {
        m_iBaseSelectOption = 0;
        MoveOutline(OutlineType::base_outline, 0);
        ResetLabelAlpha(m_vBaseName, 1.0f);
        ResetLabelAlpha(m_vBaseValue, 1.0f);
    }
    // Runs for a change on either side, and before CheckAlreadyHaveOption, which searches the
    // m_vBaseOption list refilled here and then dims labels whose colours are set here.
    ResetBaseItemOptionLabel();
    ResetAfterValue();
    CheckAlreadyHaveOption();
}

void JQ_OptionChangeCtrl::ResetPickItem(Ref<JQ_ItemCtrl> vCtrl, int iIndex)
{
    if (!vCtrl || !vCtrl->a_vItem()) {
        return;
    }
    const auto vITEM = vCtrl->a_vItem();
    // Emptying a side also forgets its rows, so no lock of a gone material remains.
    if (iIndex == 0 && m_vBaseItem && m_vBaseItem->a_vItem() == vITEM) {
        ResetDefaultDATA(m_vBaseItem);
        m_vBaseOption.clear();
        m_iBaseSelectOption = 0;
        MoveOutline(OutlineType::base_outline, 0);
    } else if (iIndex == 1 && m_vMaterialItem && m_vMaterialItem->a_vItem() == vITEM) {
        ResetDefaultDATA(m_vMaterialItem);
        m_vMaterialOption.clear();
        m_iMaterialSelectOption = 0;
        MoveOutline(OutlineType::material_outline, 0);
    }
    ResetExplainLabel();
    ResetOutline();
    ResetBaseItemOptionLabel();
    ResetMaterialItemOptionLabel();
    ResetAfterValue();
    CheckAlreadyHaveOption();
}

// ---- Eligibility ----

bool JQ_OptionChangeCtrl::GetCompareItemPart()
{
    const auto vBase = BaseGear();
    const auto vMaterial = MaterialGear();
    // A missing item or missing item data refuses without a message; only two differing kinds
    // bring up the box.
    if (!vBase || !vMaterial || !vBase->a_vItemData() || !vMaterial->a_vItemData()) {
        return false;
    }
    if (vBase->a_vItemData()->a_eKind() != vMaterial->a_vItemData()->a_eKind()) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_no_select"));
        return false;
    }
    return true;
}

bool JQ_OptionChangeCtrl::GetCompareGradeState()
{
    const auto vBase = BaseGear();
    const auto vMaterial = MaterialGear();
    // With one side empty there is nothing to compare, so this passes, whereas GetCompareItemPart
    // fails in that case.
    if (!vBase || !vMaterial) {
        return true;
    }
    const JQ_ItemGradeType eGrade = vBase->a_eGrade();
    // The material's grade must be at least the base's, compared as enum values: a base of grade
    // value 3 accepts a material of 3 or 5 and refuses one of 2.
    if (static_cast<int>(vMaterial->a_eGrade()) >= static_cast<int>(eGrade)) {
        return true;
    }
    const auto iGrade = static_cast<std::size_t>(eGrade);
    // A grade value of 8 or more has no key in the array and gives an empty name instead of an
    // out-of-range read.
    const std::string strGrade =
        iGrade < m_strRatingKEYs.size() ? engine::Localization::Get(m_strRatingKEYs[iGrade]) : std::string();
    // The grade named in the message is the base's, the lowest one the material may have.
    ShowCheckMessage(engine::Format(engine::Localization::Get("text_key_ui_can_same_grade_item"),
                                    {JQ_UIBase::GetGradeColorCode(eGrade), strGrade}));
    return false;
}

bool JQ_OptionChangeCtrl::GetEquipItemState()
{
    const auto vMaterial = MaterialGear();
    if (!vMaterial || !vMaterial->a_vItemData()) {
        return false;
    }
    // The change uses up the material, so gear that is locked or equipped is turned away here.
    if (vMaterial->a_bLock()) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_change_protect_item_state"));
        return false;
    }
    // Despite the b in its name, this getter returns an enum, so the equipped states have to be
    // compared one by one.
    const JQ_EquipType eEquip = vMaterial->a_bEquip();
    if (eEquip == JQ_EquipType::anotherslot || eEquip == JQ_EquipType::currentslot) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_change_equip_item_state"));
        return false;
    }
    return true;
}

bool JQ_OptionChangeCtrl::GetOptionCountState()
{
    const auto vMaterial = MaterialGear();
    // An item without options has nothing to hand over. This also keeps an optionless material
    // from ever reaching the row selection through ResetItem.
    if (!vMaterial || vMaterial->a_dicItemOptions().empty()) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_count_state"));
        return false;
    }
    return true;
}

bool JQ_OptionChangeCtrl::GetEnableOptionState()
{
    const auto vMaterial = MaterialGear();
    // The chosen row is tested against the item's current options first, then looked up in the
    // list the rows were built from; failing either refuses the change.
    if (!vMaterial || m_iMaterialSelectOption < 0 ||
        static_cast<std::size_t>(m_iMaterialSelectOption) >= vMaterial->a_dicItemOptions().size()) {
        return false;
    }
    const JQ_StatType* pStat = StatAt(m_vMaterialOption, m_iMaterialSelectOption);
    if (!pStat) {
        return false;
    }
    // Say the base has stats A and B. Material stat A may replace base row 0, which already holds
    // A, but not row 1, as A would then appear twice. Material stat C passes on any base row,
    // including the free one, where pBaseStat is null.
    const JQ_StatType* pBaseStat = StatAt(m_vBaseOption, m_iBaseSelectOption);
    if (pBaseStat && *pBaseStat == *pStat) {
        return true;
    }
    return std::find(m_vBaseOption.begin(), m_vBaseOption.end(), *pStat) == m_vBaseOption.end();
}

// ---- Option rows ----

void JQ_OptionChangeCtrl::SetOptionLabel(const Shared<JQ_ItemBase>& vITEM,
                                         const std::vector<Ref<engine::Label>>& vName,
                                         const std::vector<Ref<engine::Label>>& vValue,
                                         std::vector<JQ_StatType>& vList, JQ_OptionChangeDataType eType)
{
    const std::string strEmptyName = eType == JQ_OptionChangeDataType::base_item
                                         ? engine::Localization::Get(kAddOptionKEY)
                                         : std::string();
    // All labels are blanked first, so rows past the new item's last option keep nothing from the
    // item shown before.
    for (const auto& vLabel : vName) {
        if (vLabel) {
            vLabel->SetColor(kWhite);
            vLabel->SetText(strEmptyName);
        }
    }
    for (const auto& vLabel : vValue) {
        if (vLabel) {
            vLabel->SetText({});
            vLabel->SetColor(kWhite);
        }
    }
    // The list is rebuilt in step with iRow, so entry i is the stat shown in row i. An option that
    // is null still takes its row, with rating and value 0, to keep the two aligned. vITEM itself
    // is not tested; the callers pass it only when the slot holds an item.
    vList.clear();
    int iRow = 0;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        vList.push_back(eStat);
        const float fRating = vOption ? vOption->a_fOptionRating() : 0.0f;
        const glm::vec4 vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating));
        if (auto vLabel = At(vName, iRow)) {
            vLabel->SetText(engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)) + "(" +
                            JQ_FormulaData::GetOptionRATEtoSTR(fRating) + ")");
            vLabel->SetColor(vColor);
        }
        if (auto vLabel = At(vValue, iRow)) {
            ResetFormatKEY(vLabel, "text_key_ui_format_wealth", {vOption ? vOption->GetSTAT(eStat) : 0});
            vLabel->SetColor(vColor);
        }
        ++iRow;
    }
    // Each option has a row, and one more follows: on the base side it adds the
    // material's option as a new one.
    const auto iShown = vList.size();
    // With three options, rows 0 to 3 show; with none, row 0 still does. When the options already
    // fill every label, there is no extra row.
    for (std::size_t j = 0; j < vName.size(); ++j) {
        SetActive(RowOf(vName[j]), j <= iShown);
    }
}

void JQ_OptionChangeCtrl::ResetDefaultOptionLabel(const std::vector<Ref<engine::Label>>& vName,
                                                  const std::vector<Ref<engine::Label>>& vValue)
{
    // If either list is empty, neither is touched, even when the other one has labels.
    if (vName.empty() || vValue.empty()) {
        return;
    }
    for (const auto* pLabels : {&vName, &vValue}) {
        for (const auto& vLabel : *pLabels) {
            if (vLabel) {
                vLabel->SetText({});
                vLabel->SetColor(kWhite);
                SetActive(RowOf(vLabel), false);
            }
        }
    }
}

void JQ_OptionChangeCtrl::ResetBaseItemOptionLabel()
{
    if (auto vBase = GetItemINFO(JQ_OptionChangeDataType::base_item)) {
        SetOptionLabel(vBase, m_vBaseName, m_vBaseValue, m_vBaseOption, JQ_OptionChangeDataType::base_item);
    } else {
        // This branch leaves m_vBaseOption as it was, so whoever empties the slot must clear the
        // list too. The material side works the same way.
        ResetDefaultOptionLabel(m_vBaseName, m_vBaseValue);
    }
}

void JQ_OptionChangeCtrl::ResetMaterialItemOptionLabel()
{
    if (auto vMaterial = GetItemINFO(JQ_OptionChangeDataType::material_item)) {
        SetOptionLabel(vMaterial, m_vMaterialName, m_vMaterialValue, m_vMaterialOption,
                       JQ_OptionChangeDataType::material_item);
    } else {
        ResetDefaultOptionLabel(m_vMaterialName, m_vMaterialValue);
    }
}

void JQ_OptionChangeCtrl::OnClickBaseOption(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl || !GetItemINFO(JQ_OptionChangeDataType::base_item)) {
        return;
    }
    const int iRow = vCtrl->a_iIndex();
    // While the same-stat lock is on, only the row it chose may be clicked; any other brings up
    // the message and leaves the selection alone.
    if (!m_bEnableOptionSelectCheck && iRow != m_iBaseSelectOption) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_no_change"));
        return;
    }
    // Unlike on the material side, a row past the last option is accepted: on a base with two
    // options, row 2 is the free row that takes a third.
    m_iBaseSelectOption = iRow;
    MoveOutline(OutlineType::base_outline, iRow);
}

void JQ_OptionChangeCtrl::OnClickMaterialOption(Ref<JQ_IndexCtrl> vCtrl)
{
    auto vMaterial = GetItemINFO(JQ_OptionChangeDataType::material_item);
    if (!vCtrl || !vMaterial) {
        return;
    }
    const int iRow = vCtrl->a_iIndex();
    // SetOptionLabel shows one free row on the material side as well, and a click on it has to be
    // ignored because it holds no option to move.
    if (iRow < 0 || static_cast<std::size_t>(iRow) >= vMaterial->a_dicItemOptions().size()) {
        return;
    }
    m_iMaterialSelectOption = iRow;
    MoveOutline(OutlineType::material_outline, iRow);
    // A new material stat changes both the previewed value and which base row, if any, is forced.
    ResetAfterValue();
    CheckAlreadyHaveOption();
}

void JQ_OptionChangeCtrl::CheckAlreadyHaveOption()
{
    const JQ_StatType* pStat = StatAt(m_vMaterialOption, m_iMaterialSelectOption);
    // With no base options or no material stat there can be no clash, so the lock is released.
    if (m_vBaseOption.empty() || !pStat) {
        m_bEnableOptionSelectCheck = true;
        return;
    }
    const auto iFound = std::find(m_vBaseOption.begin(), m_vBaseOption.end(), *pStat);
    if (iFound == m_vBaseOption.end()) {
        // An earlier material option may have dimmed the rows, so full alpha is restored along
        // with the free choice.
        ResetLabelAlpha(m_vBaseName, 1.0f);
        ResetLabelAlpha(m_vBaseValue, 1.0f);
        m_bEnableOptionSelectCheck = true;
        return;
    }
    const int iRow = static_cast<int>(iFound - m_vBaseOption.begin());
    // The matching row replaces whatever base row the player had chosen. With base stats A, B and
    // C and material stat B, row 1 is selected while rows 0 and 2 fade to 0.4.
    m_iBaseSelectOption = iRow;
    MoveOutline(OutlineType::base_outline, iRow);
    for (const auto* pLabels : {&m_vBaseName, &m_vBaseValue}) {
        for (std::size_t j = 0; j < pLabels->size(); ++j) {
            if (const auto& vLabel = (*pLabels)[j]) {
                vLabel->SetAlpha(static_cast<int>(j) == iRow ? 1.0f : kDimmedAlpha);
            }
        }
    }
    // From here on OnClickBaseOption refuses other rows until a later call finds no shared stat.
    m_bEnableOptionSelectCheck = false;
}

// ---- Preview, price and captions ----

void JQ_OptionChangeCtrl::ResetAfterValue()
{
    // Stays 0 when an item, the stat or the chart is missing, and the bubble then shows that 0.
    int iValue = 0;
    const auto vBase = BaseGear();
    const auto vMaterial = MaterialGear();
    const JQ_StatType* pStat = StatAt(m_vMaterialOption, m_iMaterialSelectOption);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (vBase && vMaterial && pStat && vChartMGR && vBase->a_vItemData()) {
        auto vRow = vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vBase->a_vItemData()->a_iID());
        // A temporary item made from the base's chart row stands in for the base, so the real
        // base's options are not disturbed by the calculation.
        auto vPreview = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow);
        auto vOption = OptionOfStat(vMaterial, *pStat);
        if (vPreview && vOption) {
            JQ_ItemBase::OptionMap dicOptions;
            dicOptions.insert_or_assign(*pStat, vOption);
            vPreview->a_dicItemOptions(std::move(dicOptions));
            // Grade and the level values are taken from the base before UpdateSTATs, so that the
            // option is worked out as it would be on the base.
            vPreview->a_eGrade(vBase->a_eGrade());
            vPreview->a_iReinforce(vBase->a_iReinforce());
            vPreview->a_iTranscendence(vBase->a_iTranscendence());
            vPreview->a_iUpgrade(vBase->a_iUpgrade());
            // The preview holds the material's own option object, not a copy, so this call changes
            // the value stored in it. iValue must therefore be read after this and before the
            // material's UpdateSTATs puts the option back.
            vPreview->UpdateSTATs();
            iValue = vOption->GetSTAT(*pStat);
            // The option is the material's own: put it back at the material's level.
            vMaterial->UpdateSTATs();
        }
    }
    auto vBubbleLabel = GetLabel(LabelType::bubble_label);
    ResetFormatKEY(vBubbleLabel, "text_key_ui_option_change_result_state", {iValue});
    auto vBubble = GetSprite(JQ_OptionChangeSpriteType::bubble);
    // Sized after the text is set, since the width depends on the number just written.
    if (vBubble && vBubbleLabel) {
        vBubble->SetWidth(vBubbleLabel->Width() + kBubblePadding);
    }
}

void JQ_OptionChangeCtrl::ResetCost()
{
    auto vCost = GetLabel(LabelType::cost);
    auto vRate = GetLabel(LabelType::success_floor_label);
    if (!vCost || !vRate) {
        return;
    }
    if (auto vBase = GetItemINFO(JQ_OptionChangeDataType::base_item)) {
        auto vGrade = JQ_ItemGradeData::GetItemGradeData(vBase->a_eGrade());
        // Without grade data, both labels and m_iCost keep what they had.
        if (!vGrade) {
            return;
        }
        m_iCost = vGrade->a_iRemodelCost();
        ResetFormatKEY(vCost, "text_key_ui_format_magnification_val_k", {m_iCost});
        ResetFormatKEY(vRate, "text_key_ui_format_success_rate", {vGrade->a_fRemodelRate()});
    } else {
        // Only the label goes to 0; m_iCost keeps its last value. OnClickStart reads it only once
        // a base is present.
        ResetFormatKEY(vCost, "text_key_ui_format_magnification_val_k", {0});
        vRate->SetText({});
    }
    // The rate text starts where the cost text ends, so this must follow the text changes: a cost
    // 60 wide puts the rate at x = 60.
    vRate->GetObject()->SetLocalPosition({static_cast<float>(vCost->Width()), 0.0f, 0.0f});
}

void JQ_OptionChangeCtrl::ResetExplainLabel()
{
    const bool bBase = GetItemINFO(JQ_OptionChangeDataType::base_item) != nullptr;
    const bool bMaterial = GetItemINFO(JQ_OptionChangeDataType::material_item) != nullptr;
    SetActive(GetLabel(LabelType::base_label), !bBase);
    SetActive(GetLabel(LabelType::material_label), !bMaterial);
    if (auto vExplain = GetLabel(LabelType::explain)) {
        // A missing base is tested first, so a panel holding only a material shows the same prompt
        // as an empty one.
        const char* strKEY = !bBase       ? "text_key_ui_option_item_material1"
                             : !bMaterial ? "text_key_ui_option_item_material2"
                                          : "text_key_ui_option_item_material3";
        vExplain->SetText(engine::Localization::Get(strKEY));
    }
    // Price and rate depend on the base's grade, so they are refreshed here with the captions, and
    // callers that change a slot need no separate ResetCost.
    ResetCost();
}

void JQ_OptionChangeCtrl::ResetOutline()
{
    SetActive(GetOutline(OutlineType::base_outline),
              GetItemINFO(JQ_OptionChangeDataType::base_item) != nullptr);
    SetActive(GetOutline(OutlineType::material_outline),
              GetItemINFO(JQ_OptionChangeDataType::material_item) != nullptr);
}

// ---- The change ----

void JQ_OptionChangeCtrl::OnClickStart()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!BaseGear() || !MaterialGear() || !vCurrent) {
        return;
    }
    // Catches what the row clicks let through, such as a chosen material row that no longer has an
    // option behind it.
    if (!GetEnableOptionState()) {
        ShowCheckMessage(engine::Localization::Get("text_key_ui_option_no_change"));
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vAccount) {
        return;
    }
    // Holding exactly the cost is enough; only a smaller balance leads to the shortage box, whose
    // OK opens the shop instead of starting the change.
    if (vAccount->a_lZiro() < m_iCost) {
        vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                             {"text_key_ui_ok", "text_key_ui_cancel"},
                             {{CreateEventDelegate(JQ_UIBase::a_vCurrentUI(), "OpenShopZiro")}, {}}, false);
        return;
    }
    // The callback list pairs with the button list: OK runs StartAPI, while the empty second entry
    // leaves Cancel without an action. Nothing is sent from this method itself.
    vCurrent->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_format_option_change"), {m_iCost}),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_OptionChangeCtrl>(), JQ_OptionChangeCtrl, StartAPI)}, {}}, false);
}

void JQ_OptionChangeCtrl::StartAPI()
{
    // This runs only once the box is answered, so the slots and the account are looked up and
    // tested again instead of being carried over from OnClickStart.
    const auto vBase = BaseGear();
    const auto vMaterial = MaterialGear();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vBase || !vMaterial || !vAccount) {
        return;
    }
    // The items go by GUID and the options by row number, so the rows must still follow the order
    // of each item's options. Each row is narrowed to one byte and has to lie within 0 to 255.
    StartRoutine(vAccount->DoAPI_OPTION_TRANS(vBase->a_lGUID(), vMaterial->a_lGUID(),
                                              static_cast<std::uint8_t>(m_iBaseSelectOption),
                                              static_cast<std::uint8_t>(m_iMaterialSelectOption)));
}

void JQ_OptionChangeCtrl::MoveResult(int iResult, Shared<JQ_GearItem> vITEM)
{
    // Without the material slot there is no animation whose end could turn the camera back on, so
    // this leaves before switching it off.
    if (!m_vMaterialItem) {
        return;
    }
    // The answer is stored, not shown, because ShowResult reads it later, in a separate call.
    m_vResultDATA->a_iResult(iResult);
    m_vResultDATA->a_vITEM(std::move(vITEM));
    PlayTweens(m_vMaterialItem->GetObject(), true);
    // The UI camera stays off while the tweens play. OnUICamera has to follow, or it remains off.
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock(); vCurrent && vCurrent->a_vUICamera()) {
        vCurrent->a_vUICamera()->SetEnabled(false);
    }
}

// Undoes the switch-off in MoveResult. The current UI is looked up afresh, so with none present
// nothing happens.
void JQ_OptionChangeCtrl::OnUICamera()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock(); vCurrent && vCurrent->a_vUICamera()) {
        vCurrent->a_vUICamera()->SetEnabled(true);
    }
}

void JQ_OptionChangeCtrl::ShowResult(Ref<JQ_OptionChangeResultCtrl> vCtrl)
{
    if (!vCtrl) {
        return;
    }
    // The base row is read now, not when the request was sent, so m_iBaseSelectOption must not
    // change between StartAPI and this call if the result is to point at the changed option.
    vCtrl->Init(m_vResultDATA->a_vITEM(), m_vResultDATA->a_iResult(), m_iBaseSelectOption);
}
