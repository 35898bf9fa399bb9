/*
 * Draws two gear items against each other into parallel widget lists that share one line number
 * per row. ResetINFO is the entry: it checks both items and their rows, then runs the name,
 * before, after, difference and arrow passes in that order. The passes hand no results to each
 * other; they read the stats again from the two items. The arrow pass comes after the others
 * because it also hides what they showed on stat lines that are zero on both sides. An item's
 * UpdateSTATs runs before its option values are read.
 */
#include "game/inventory/JQ_ItemResultCtrl.h"

#include <cstdlib>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ChangeColor.h"
#include "game/inventory/JQ_ItemCtrl.h"

ENGINE_DESCRIBE(JQ_ItemResultCtrl, FIELD(m_vItemUI), FIELD(m_vItemElementName), FIELD(m_vTransecendTextSet),
                FIELD(m_vInfoTextSet), FIELD(m_vInfoValueSet), FIELD(m_vInfoAfterValueSet),
                FIELD(m_vInfoAddValueSet), FIELD(m_vInfoImageSet), FIELD(m_vOptionColor),
                FIELD(m_vBeforeLock), FIELD(m_vLock))

namespace {

using Line = JQ_ItemResultCtrl::JQ_InfoTextType;

constexpr int kStatLineFirst = static_cast<int>(Line::stat1);
constexpr int kStatLineLast = static_cast<int>(Line::stat3);
constexpr int kOptionLineFirst = static_cast<int>(Line::option1);
constexpr int kOptionLineLast = static_cast<int>(Line::option4);
constexpr int kLineCount = static_cast<int>(Line::count);
constexpr int kUpgradeLimitBase = 20;
constexpr int kUpgradePerTranscend = 2;

Line LineAt(int iLine)
{
    return static_cast<Line>(iLine);
}

void SetText(const Ref<engine::Object>& vObj, const std::string& strText)
{
    // The text is dropped when no label is found, so a line without one does not stop the pass.
    if (auto vLabel = ComponentIn<engine::Label>(vObj)) {
        vLabel->SetText(strText);
    }
}

// The item row's use stat of a stat line, when the item has one.
const JQ_StatType* UseStatOfLine(const Shared<JQ_GearItem>& vITEM, int iLine)
{
    const auto& vUseSTATs = vITEM->a_vItemData()->a_vUseSTATs();
    // A stat line maps to its distance from stat1, so stat1 reads entry 0 and stat3 entry 2. With
    // only two use stats, stat3 gives index 2, fails the size check and yields null. The pointer
    // leads into the row's own list, so it is for use at once and not for keeping.
    const auto iIndex = static_cast<std::size_t>(iLine - kStatLineFirst);
    return iIndex < vUseSTATs.size() ? &vUseSTATs[iIndex] : nullptr;
}

// Whether both sides have the stat line with the same stat, so they can be compared.
const JQ_StatType* SharedStatOfLine(const Shared<JQ_GearItem>& vBefore, const Shared<JQ_GearItem>& vAfter,
                                    int iLine)
{
    const JQ_StatType* pBefore = UseStatOfLine(vBefore, iLine);
    const JQ_StatType* pAfter = UseStatOfLine(vAfter, iLine);
    return pBefore && pAfter && *pBefore == *pAfter ? pBefore : nullptr;
}

// The option values of the item in its dictionary order.
std::vector<int> OptionValues(const Shared<JQ_GearItem>& vITEM)
{
    std::vector<int> vValues;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        // A null option still adds a 0. Skipping it would move the later values up and pair them
        // with the wrong option lines.
        vValues.push_back(vOption ? vOption->GetSTAT(eStat) : 0);
    }
    return vValues;
}

} // namespace

void JQ_ItemResultCtrl::ResetINFO(bool bMixCheck)
{
    // With an item or a row missing, the popup stays as it was last drawn. The passes below
    // dereference both items and rows without checks of their own, so they rely on this test.
    if (!m_vItem || !m_vAfterItem || !m_vItem->a_vItemData() || !m_vAfterItem->a_vItemData()) {
        return;
    }
    ResetItemINFO();
    ResetInfoTextSet();
    ResetInfoValueSet();
    ResetInfoAfterValueSet();
    ResetInfoAddValueSet();
    ResetInfoImageSet();
    if (!bMixCheck) {
        // This has to follow the passes, because they switch many of the same lines on. The names
        // and the after values stay visible.
        HideMixResultInfo(false);
    }
}

void JQ_ItemResultCtrl::ResetItemINFO()
{
    if (auto vSlot = m_vItemUI ? m_vItemUI->GetComponent<JQ_ItemCtrl>() : nullptr) {
        // The slot draws the after item, while the element name and the transcendence texts below
        // are taken from the before item.
        vSlot->ResetITEM(m_vAfterItem, JQ_InventoryIconType::big);
    }
    if (m_vItemElementName) {
        const JQ_ElementType eElement = m_vItem->GetElementType(false, nullptr);
        m_vItemElementName->SetText(engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement)) +
                                    " " + engine::Localization::Get("text_key_ui_element"));
        glm::vec4 vColor = JQ_ItemCtrl::GetElementTypeColor(eElement);
        // The alpha is forced to full, so the name is opaque whatever alpha the element colour
        // carries.
        vColor.w = 1.0f;
        m_vItemElementName->SetColor(vColor);
    }
    const int iTrans = m_vItem->a_iTranscendence();
    const std::string strLimit = engine::ToText(m_iTranscendLimit);
    using T = JQ_TransecendTextType;
    // Each transcendence step adds 2 to a base of 20. At 3 steps the current maximum is 3 * 2 + 20
    // = 26 and the one after is 28, with the counts shown as 3/10 and 4/10.
    SetText(GetTransecendText(T::cur_maxlv),
            engine::ToText(iTrans * kUpgradePerTranscend + kUpgradeLimitBase));
    SetText(GetTransecendText(T::cur_transcount), engine::ToText(iTrans) + "/" + strLimit);
    // The after limit is always one step up from the before item, whatever the after item holds.
    SetText(GetTransecendText(T::after_maxlv),
            engine::ToText(iTrans * kUpgradePerTranscend + kUpgradeLimitBase + kUpgradePerTranscend));
    SetText(GetTransecendText(T::after_transcount), engine::ToText(iTrans + 1) + "/" + strLimit);
}

void JQ_ItemResultCtrl::ResetInfoTextSet()
{
    for (int iLine = kStatLineFirst; iLine <= kStatLineLast; ++iLine) {
        const JQ_StatType* pStat = UseStatOfLine(m_vAfterItem, iLine);
        auto vText = GetInfoText(LineAt(iLine));
        if (!pStat || !vText) {
            continue;
        }
        vText->SetActive(true);
        ResetLocalizeKEY(ComponentIn<engine::Localize>(vText), JQ_FormulaData::GetStatTypename(*pStat));
    }
    for (int iLine = kOptionLineFirst; iLine <= static_cast<int>(Line::option3); ++iLine) {
        SetActive(GetInfoText(LineAt(iLine)), false);
    }
    if (GetInfoText(Line::option1)) {
        int iLine = kOptionLineFirst;
        for (const auto& [eStat, vOption] : m_vAfterItem->a_dicItemOptions()) {
            if (iLine > kOptionLineLast) {
                break;
            }
            // The line number moves on before the null check, so a missing option leaves its own
            // line unused and the later options keep their places. Options after the fourth are
            // not drawn.
            auto vText = GetInfoText(LineAt(iLine++));
            if (!vText || !vOption) {
                continue;
            }
            vText->SetActive(true);
            const float fRating = vOption->a_fOptionRating();
            auto vLabel = ComponentIn<engine::Label>(vText);
            ResetFormatKEY(vLabel, "text_key_ui_format_itemrating",
                           {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)),
                            JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
            if (vLabel) {
                // The colour tier comes from the same rating as the text, so the two agree.
                vLabel->SetColor(GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating)));
            }
        }
    }
    SetActive(GetInfoText(Line::skill), false);
    SetActive(GetInfoText(Line::newoption), false);
    // Only the number of use stats is compared. Going from two to three shows the line; swapping
    // one stat for another does not.
    SetActive(GetInfoText(Line::newstat), m_vItem->a_vItemData()->a_vUseSTATs().size() !=
                                              m_vAfterItem->a_vItemData()->a_vUseSTATs().size());
}

void JQ_ItemResultCtrl::ShowGrade(const Ref<engine::Object>& vRarity, const JQ_GearItem& vITEM)
{
    // The object is dereferenced at once, so callers test it for null first.
    vRarity->SetActive(true);
    ResetLocalizeKEY(ComponentIn<engine::Localize>(vRarity), JQ_ItemCtrl::GetGradeName(vITEM.a_eGrade()));
    if (auto vLabel = ComponentIn<engine::Label>(vRarity)) {
        vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(vITEM.a_eGrade()));
    }
}

void JQ_ItemResultCtrl::ResetInfoValueSet()
{
    if (auto vRarity = GetInfoValue(Line::rarity)) {
        ShowGrade(vRarity, *m_vItem);
    }
    for (int iLine = kStatLineFirst; iLine <= kStatLineLast; ++iLine) {
        const JQ_StatType* pStat = UseStatOfLine(m_vItem, iLine);
        if (!pStat) {
            continue;
        }
        const int iValue = m_vItem->GetPureSTAT(*pStat);
        auto vValue = GetInfoValue(LineAt(iLine));
        // A zero stat hides its number and shows the lock mark in its place; any other value does
        // the reverse. The lock list starts at stat1, so stat2 uses entry 1.
        SetActive(vValue, iValue != 0);
        SetText(vValue, InsertComma(engine::ToText(iValue)));
        SetActive(At(m_vBeforeLock, iLine - kStatLineFirst), iValue == 0);
    }
    for (int iLine = kOptionLineFirst; iLine <= static_cast<int>(Line::option3); ++iLine) {
        SetActive(GetInfoValue(LineAt(iLine)), false);
    }
    // The after item may share option objects with this one, so the before item recomputes right
    // before its values are read.
    m_vItem->UpdateSTATs();
    if (GetInfoValue(Line::option1)) {
        int iLine = kOptionLineFirst;
        for (const int iValue : OptionValues(m_vItem)) {
            if (iLine > kOptionLineLast) {
                break;
            }
            auto vValue = GetInfoValue(LineAt(iLine++));
            SetText(vValue, engine::ToText(iValue));
            SetActive(vValue, true);
        }
    }
    for (const Line eLine : {Line::skill, Line::skillimg, Line::newstat, Line::newoption}) {
        SetActive(GetInfoValue(eLine), false);
    }
}

void JQ_ItemResultCtrl::ResetInfoAfterValueSet()
{
    // Every line starts hidden, so lines that were filled for an earlier pair of items do not
    // remain when this pair has fewer stats or options.
    for (int iLine = 0; iLine < kLineCount; ++iLine) {
        SetActive(GetInfoAfterValue(LineAt(iLine)), false);
    }
    if (auto vRarity = GetInfoAfterValue(Line::rarity)) {
        ShowGrade(vRarity, *m_vAfterItem);
    }
    for (int iLine = kStatLineFirst; iLine <= kStatLineLast; ++iLine) {
        const JQ_StatType* pStat = UseStatOfLine(m_vAfterItem, iLine);
        if (!pStat) {
            continue;
        }
        // This value is computed from the after item's own grade, upgrade and reinforce. The
        // difference and arrow passes do not use it; they compare GetPureSTAT of both items.
        const int iValue = m_vAfterItem->GetItemVirtualSTAT(
            *pStat, m_vAfterItem->a_eGrade(), m_vAfterItem->a_iUpgrade(), m_vAfterItem->a_iReinforce());
        auto vValue = GetInfoAfterValue(LineAt(iLine));
        SetActive(vValue, iValue != 0);
        ResetFormatKEY(ComponentIn<engine::Label>(vValue), "text_key_ui_format_wealth", {iValue});
        SetActive(At(m_vLock, iLine - kStatLineFirst), iValue == 0);
    }
    // Option values are read only after this recompute, which may also change options shared with
    // the before item. The before pass has already written its numbers as text by then.
    m_vAfterItem->UpdateSTATs();
    if (GetInfoAfterValue(Line::option1)) {
        int iLine = kOptionLineFirst;
        for (const int iValue : OptionValues(m_vAfterItem)) {
            if (iLine > kOptionLineLast) {
                break;
            }
            auto vValue = GetInfoAfterValue(LineAt(iLine++));
            SetText(vValue, engine::ToText(iValue));
            SetActive(vValue, true);
        }
    }
}

void JQ_ItemResultCtrl::ResetInfoAddValueSet()
{
    for (int iLine = 0; iLine < kLineCount; ++iLine) {
        SetActive(GetInfoAddValue(LineAt(iLine)), false);
    }
    for (int iLine = kStatLineFirst; iLine <= kStatLineLast; ++iLine) {
        const JQ_StatType* pStat = SharedStatOfLine(m_vItem, m_vAfterItem, iLine);
        if (!pStat) {
            continue;
        }
        const int iBefore = m_vItem->GetPureSTAT(*pStat);
        const int iAfter = m_vAfterItem->GetPureSTAT(*pStat);
        // Equal values leave the line hidden from the loop above, so no zero difference is shown.
        if (iBefore == iAfter) {
            continue;
        }
        auto vAdd = GetInfoAddValue(LineAt(iLine));
        SetActive(vAdd, true);
        // A gain stands unsigned; a loss carries its minus sign and the loss colour.
        const std::string strSign = iAfter < iBefore ? "-" : "";
        // The sign is added by hand because the number is formatted from the absolute value. Going
        // from 500 to 380 gives 120 with a minus in front; going from 380 to 500 gives a bare 120.
        SetText(vAdd, strSign + InsertComma(engine::ToText(std::abs(iBefore - iAfter))));
        if (auto vLabel = ComponentIn<engine::Label>(vAdd)) {
            vLabel->SetColor(JQ_ChangeColor::Of(iBefore, iAfter));
        }
    }
    // Read the before values before the after item recomputes: the two may share options.
    m_vItem->UpdateSTATs();
    // OptionValues returns plain ints, so this list keeps the before numbers even if the next
    // UpdateSTATs changes a shared option. Holding the option objects instead would lose them.
    const std::vector<int> vBeforeValues = OptionValues(m_vItem);
    m_vAfterItem->UpdateSTATs();
    const std::vector<int> vAfterValues = OptionValues(m_vAfterItem);
    // Options are paired by position, not by stat, and the shorter list sets the end. With two
    // options before and three after, the third gets no difference.
    for (std::size_t k = 0; k < vAfterValues.size() && k < vBeforeValues.size(); ++k) {
        auto vAdd = GetInfoAddValue(LineAt(kOptionLineFirst + static_cast<int>(k)));
        if (kOptionLineFirst + static_cast<int>(k) > kOptionLineLast || !vAdd) {
            continue;
        }
        vAdd->SetActive(vBeforeValues[k] != vAfterValues[k]);
        // The subtraction brings its own sign here: 40 before and 25 after gives -15.
        SetText(vAdd, engine::ToText(vAfterValues[k] - vBeforeValues[k]));
        if (auto vLabel = ComponentIn<engine::Label>(vAdd)) {
            vLabel->SetColor(JQ_ChangeColor::Of(vBeforeValues[k], vAfterValues[k]));
        }
    }
}

void JQ_ItemResultCtrl::ResetInfoImageSet()
{
    for (int iLine = 0; iLine < kLineCount; ++iLine) {
        SetActive(GetInfoImage(LineAt(iLine)), false);
    }
    for (int iLine = kStatLineFirst; iLine <= kStatLineLast; ++iLine) {
        const JQ_StatType* pStat = SharedStatOfLine(m_vItem, m_vAfterItem, iLine);
        if (!pStat) {
            continue;
        }
        const int iBefore = m_vItem->GetPureSTAT(*pStat);
        const int iAfter = m_vAfterItem->GetPureSTAT(*pStat);
        auto vArrow = GetInfoImage(LineAt(iLine));
        // The arrow shows the direction only: 380 to 500 takes the up icon and 500 to 380 the down
        // icon. Equal values leave it hidden by the loop above.
        if (iBefore != iAfter && vArrow) {
            vArrow->GetObject()->SetActive(true);
            vArrow->SetSpriteName(iBefore < iAfter ? "icon_up" : "icon_down");
        }
        // A stat that is zero on both sides has nothing to compare, so its whole row of numbers is
        // cleared. This undoes what the value passes set, so running it before them would let them
        // decide the line again.
        if (iBefore == 0 && iAfter == 0) {
            SetActive(GetInfoValue(LineAt(iLine)), false);
            SetActive(GetInfoAfterValue(LineAt(iLine)), false);
            SetActive(GetInfoAddValue(LineAt(iLine)), false);
            SetActive(vArrow, false);
        }
    }
    m_vItem->UpdateSTATs();
    // As in the difference pass, the before numbers are copied out before the after item
    // recomputes.
    const std::vector<int> vBeforeValues = OptionValues(m_vItem);
    m_vAfterItem->UpdateSTATs();
    const std::vector<int> vAfterValues = OptionValues(m_vAfterItem);
    for (std::size_t k = 0; k < vAfterValues.size() && k < vBeforeValues.size(); ++k) {
        const int iLine = kOptionLineFirst + static_cast<int>(k);
        if (iLine > kOptionLineLast) {
            break;
        }
        SetActive(GetInfoImage(LineAt(iLine)), vBeforeValues[k] != vAfterValues[k]);
    }
}

void JQ_ItemResultCtrl::HideMixResultInfo(bool bActive)
{
    for (int iLine = 0; iLine <= kOptionLineLast; ++iLine) {
        SetActive(GetInfoValue(LineAt(iLine)), bActive);
        SetActive(GetInfoAddValue(LineAt(iLine)), bActive);
        SetActive(GetInfoImage(LineAt(iLine)), bActive);
    }
}

Ref<engine::Object> JQ_ItemResultCtrl::GetTransecendText(JQ_TransecendTextType eType)
{
    // The enum value is the list index, here and in the getters below, so the order of the widgets
    // in each list has to match the enum. The getters are virtual and the passes reach these lists
    // only through them, so an override in a derived class redirects every pass.
    return At(m_vTransecendTextSet, eType);
}

Ref<engine::Object> JQ_ItemResultCtrl::GetInfoText(JQ_InfoTextType eType)
{
    return At(m_vInfoTextSet, eType);
}

Ref<engine::Object> JQ_ItemResultCtrl::GetInfoValue(JQ_InfoTextType eType)
{
    return At(m_vInfoValueSet, eType);
}

Ref<engine::Object> JQ_ItemResultCtrl::GetInfoAfterValue(JQ_InfoTextType eType)
{
    return At(m_vInfoAfterValueSet, eType);
}

Ref<engine::Object> JQ_ItemResultCtrl::GetInfoAddValue(JQ_InfoTextType eType)
{
    return At(m_vInfoAddValueSet, eType);
}

Ref<engine::Sprite> JQ_ItemResultCtrl::GetInfoImage(JQ_InfoTextType eType)
{
    return At(m_vInfoImageSet, eType);
}

glm::vec4 JQ_ItemResultCtrl::GetItemOptionRateColor(int iTier)
{
    auto vColor = At(m_vOptionColor, iTier);
    // A tier without a colour entry falls back to white.
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}
