/*
 * Fills the result popup of a bought costume and tracks which of its two panels have been
 * uncovered. ResetCTRL stores the item and the close callback, then fills the header, the part
 * rows and the stat rows together, so the values are in place before a panel is opened. OnConfirm
 * opens one panel, and OnAllConfirm calls it for those still closed; each opening also runs
 * CheckButtons, which swaps the two buttons. The flags in m_CheckConfirm are the shared state:
 * OnExit runs the close callback once both are set and shows a message until then.
 */
#include "game/costume/JQ_CostumePurchaseResultCtrl.h"

#include <glm/vec4.hpp>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_CostumePurchaseResultCtrl, FIELD(m_vColliders), FIELD(m_vUnConfirms), FIELD(m_vConfirms),
                FIELD(m_vButtons), FIELD(m_vTITLE), FIELD(m_vUpgrade), FIELD(m_vIcon), FIELD(m_vIconBG),
                FIELD(m_vElement), FIELD(m_vRarity), FIELD(m_vPartIcons), FIELD(m_vPartNames),
                FIELD(m_vStatNames), FIELD(m_vStatValues), FIELD(m_vPlayTween), METHOD(OnConfirm),
                METHOD(OnAllConfirm), METHOD(OnExit))

namespace {

// Scales colour channels from 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
glm::vec4 RatingColor(JQ_ItemGradeType eGrade)
{
    return glm::vec4(JQ_ResMGR::GetRatingColor(eGrade)) / 255.0f;
}

// Clears the key and the text, so that no earlier text stays behind.
void BlankLocalized(const Ref<engine::Localize>& vName)
{
    if (!vName) {
        return;
    }
    vName->SetKey("");
    if (auto vLabel = vName->GetObject()->GetComponent<engine::Label>()) {
        vLabel->SetText("");
    }
}

} // namespace

void JQ_CostumePurchaseResultCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate)
{
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vITEM = std::move(vITEM);
    // The fill methods below read m_vITEM without testing it, so they must not run for a null
    // item.
    if (!m_vITEM) {
        return;
    }
    ResetCostumeIconSet();
    ResetChemiPartInfo();
    ResetStatInfo();
}

bool JQ_CostumePurchaseResultCtrl::IsConfirmed(JQ_ConfirmType eType) const
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // The range test makes the enum's own count value (2) answer false instead of reading past the
    // two flags.
    return iIndex < m_CheckConfirm.size() && m_CheckConfirm[iIndex];
}

void JQ_CostumePurchaseResultCtrl::ResetCostumeIconSet()
{
    const auto& vData = m_vITEM->a_vCostumeItemData();
    const auto eGrade = m_vITEM->a_eGrade();
    if (vData) {
        ResetLocalizeKEY(m_vTITLE, vData->a_strNameKey());
    }
    ResetFormatKEY(m_vUpgrade, "text_key_ui_format_val", {m_vITEM->a_iUpgrade()});
    if (m_vIconBG) {
        m_vIconBG->SetColor(RatingColor(eGrade));
    }
    if (m_vIcon && vData) {
        m_vIcon->SetSpriteName(vData->a_strIconSprite());
    }
    if (m_vElement) {
        m_vElement->SetSpriteName(JQ_ResMGR::GetElementIconName(m_vITEM->a_eElementType()));
    }
    ResetLocalizeKEY(m_vRarity, JQ_ResMGR::GetGradeName(eGrade));
    // The colour goes on the Label that sits on the same object as the Localize component, so the
    // grade name is tinted like the icon background.
    if (auto vLabel = m_vRarity ? m_vRarity->GetObject()->GetComponent<engine::Label>() : nullptr) {
        vLabel->SetColor(RatingColor(eGrade));
    }
}

void JQ_CostumePurchaseResultCtrl::ResetChemiPartInfo()
{
    const auto& vParts = m_vITEM->a_eApplyParts();
    for (std::size_t i = 0; i < vParts.size(); ++i) {
        // A part id from the reply outside the tables shows a blank row.
        const auto iPart = static_cast<std::size_t>(vParts[i]);
        // Both tables hold ten entries, so this one test covers the icon and the name: part 9 is
        // the last known one, while 10 or an id such as 255 gives a blank row.
        const bool bKnown = iPart < m_strPartIconNames.size();
        if (auto vIcon = At(m_vPartIcons, i)) {
            vIcon->SetSpriteName(bKnown ? m_strPartIconNames[iPart] : "");
        }
        if (auto vName = At(m_vPartNames, i)) {
            if (bKnown) {
                ResetLocalizeKEY(vName, m_strPartName[iPart]);
            } else {
                BlankLocalized(vName);
            }
        }
    }
}

void JQ_CostumePurchaseResultCtrl::ResetStatInfo()
{
    const auto& vUseSTATs = m_vITEM->a_vUseSTATs();
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        const auto eStat = vUseSTATs[i];
        // A stat id from the reply outside the stat table shows a blank row.
        const bool bKnown = static_cast<int>(eStat) < static_cast<int>(JQ_StatType::Count);
        auto vName = At(m_vStatNames, i);
        auto vValue = At(m_vStatValues, i);
        // An unknown stat must not reach GetStatTypename or GetSTAT, so the row is emptied and the
        // loop moves on to the next one.
        if (!bKnown) {
            BlankLocalized(vName);
            if (vValue) {
                vValue->SetText("");
            }
            continue;
        }
        ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(eStat));
        ResetWealth(vValue, m_vITEM->GetSTAT(eStat));
    }
}

void JQ_CostumePurchaseResultCtrl::OnConfirm(int iIndex)
{
    // The index comes from a button, so it is checked before it is used on the flag array.
    if (iIndex < 0 || iIndex >= static_cast<int>(m_CheckConfirm.size())) {
        return;
    }
    if (auto vCollider = At(m_vColliders, iIndex)) {
        vCollider->SetEnabled(false);
    }
    SetActive(At(m_vUnConfirms, iIndex), false);
    SetActive(At(m_vConfirms, iIndex), true);
    // The flag has to be set before CheckButtons runs, because that method decides from the flags
    // alone.
    m_CheckConfirm[static_cast<std::size_t>(iIndex)] = true;
    CheckButtons();
    if (auto vTween = At(m_vPlayTween, iIndex)) {
        vTween->PlayForward();
    }
}

void JQ_CostumePurchaseResultCtrl::OnAllConfirm()
{
    for (int i = 0; i < static_cast<int>(m_CheckConfirm.size()); ++i) {
        // Panels already opened are skipped, so their tween is not started a second time.
        if (!m_CheckConfirm[static_cast<std::size_t>(i)]) {
            OnConfirm(i);
        }
    }
}

void JQ_CostumePurchaseResultCtrl::OnExit()
{
    // With only one panel open the popup stays up and the message is shown instead of the callback
    // being run.
    if (m_CheckConfirm[0] && m_CheckConfirm[1]) {
        ExecDelegate(m_vCloseDelegate);
        return;
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_costume_confirm_yet"),
                        {}, {}, true);
    }
}

void JQ_CostumePurchaseResultCtrl::CheckButtons()
{
    // After the first panel alone, bAll is false and button 0 stays visible; after the second,
    // button 0 is hidden and button 1 takes its place.
    const bool bAll = m_CheckConfirm[0] && m_CheckConfirm[1];
    SetActive(At(m_vButtons, 0), !bAll);
    SetActive(At(m_vButtons, 1), bAll);
}
