/*
 * Shows a costume beside a preview of itself one grade up, with the price, and sends the advance
 * request. ResetCTRL stores the costume and the close callback, builds the preview and then fills
 * the widgets from both. After a press, control runs from OnAdvancement through the server call to
 * AdvancementResponse, the effect and OnFinishEffect. That path and OnExit both end in CloseWith,
 * which tells the host whether the costume advanced.
 */
#include "game/costume/JQ_CostumeAdvancementCtrl.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"

// Lists the widgets and methods by name for the engine's reflection, so renaming a member means
// changing its entry here and whatever refers to it by name.
ENGINE_DESCRIBE(JQ_CostumeAdvancementCtrl, FIELD(m_vCostumeName), FIELD(m_vEquipSlots), FIELD(m_vUpgrade),
                FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement), FIELD(m_vRarity), FIELD(m_vLockState),
                FIELD(m_vCurrGrade), FIELD(m_vCurrCostumeStatNames), FIELD(m_vCurrCostumeStatValues),
                FIELD(m_vAfterGrade), FIELD(m_vAfterCostumeStatNames), FIELD(m_vAfterCostumeStatValues),
                FIELD(m_vCostMaterialIcon), FIELD(m_vCostMaterialValue), FIELD(m_vCostMaterialName),
                FIELD(m_vCostValue), FIELD(m_vNameSet), FIELD(m_vValueSet), FIELD(m_vPlayTween),
                METHOD(OnAdvancement), METHOD(OnExit), METHOD(OnFinishEffect), METHOD(AdvancementResponse))

namespace {

// Grade name and stats of one column.
void FillColumn(JQ_OBJBase& vOwner, JQ_CostumeItem& vCostume, const Ref<engine::Label>& vGrade,
                const std::vector<Ref<engine::Localize>>& vNames,
                const std::vector<Ref<engine::Label>>& vValues)
{
    if (vGrade) {
        vGrade->SetText(CostumeGradeText(vCostume.a_eGrade()));
    }
    const auto& vUseSTATs = vCostume.a_vUseSTATs();
    // Stat i goes to name row i and value row i, so both lists must be in the same order. Rows
    // beyond the costume's stats are not touched and keep their earlier text.
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        vOwner.ResetLocalizeKEY(At(vNames, i), JQ_FormulaData::GetStatTypename(vUseSTATs[i]));
        vOwner.ResetWealth(At(vValues, i), vCostume.GetSTAT(vUseSTATs[i]));
    }
}

} // namespace

JQ_CostumeAdvancementCtrl::JQ_CostumeAdvancementCtrl()
{
    // The member array has three places and the copy does not check bounds, so the source may hold
    // three names at most.
    std::ranges::copy(kCostumeEquipSlotSprites, m_strEquipSlotSpriteNames.begin());
}

std::string JQ_CostumeAdvancementCtrl::GetElementIMGName(JQ_ElementType eType)
{
    // The gear advancement panel shows the same stones.
    return JQ_AdvancementItemCtrl::GetElementIMGName(eType);
}

int JQ_CostumeAdvancementCtrl::CalcGoldPrice(int iGradeupCost, float fSellRate)
{
    // A cost of 1001 at rate 0.5 gives 500.5 and so 500. Single precision holds whole numbers
    // exactly only up to 16,777,216, so larger costs may be rounded before they are multiplied.
    return engine::TruncToInt(static_cast<float>(iGradeupCost) * fSellRate);
}

void JQ_CostumeAdvancementCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate)
{
    // Stored before the null check, so that closing still reaches the host when there is no
    // costume.
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vITEM = std::move(vITEM);
    if (!m_vITEM) {
        return;
    }
    // Has to come before ResetCostumeStatView, which reads the preview for its right-hand column.
    // The helpers from here to ResetCostView use m_vITEM without testing it and rely on the check
    // above.
    CalcTargetITEM();
    ResetCostumeName();
    ResetCostumeIconSet();
    ResetCostumeStatView();
    ResetCostView();
    ResetResources();
}

void JQ_CostumeAdvancementCtrl::ResetResources()
{
    // Walks the minerals 0 to 9; each value picks both the widgets and the resource shown in them,
    // so the two widget lists must follow the enum's order.
    for (int i = 0; i < static_cast<int>(JQ_MineralType::count); ++i) {
        const auto eType = static_cast<JQ_MineralType>(i);
        ResetMineralRow(*this, eType, GetMineralNameSet(eType), GetMineralValueSet(eType));
    }
}

// Virtual together with its value twin, so a derived popup can supply its rows from elsewhere
// while ResetResources stays the same.
Ref<engine::Label> JQ_CostumeAdvancementCtrl::GetMineralNameSet(JQ_MineralType eType)
{
    return At(m_vNameSet, eType);
}

Ref<engine::Label> JQ_CostumeAdvancementCtrl::GetMineralValueSet(JQ_MineralType eType)
{
    return At(m_vValueSet, eType);
}

void JQ_CostumeAdvancementCtrl::CalcTargetITEM()
{
    // Grades compare unsigned: the detail popup offers advancement only up to grade 6.
    const auto eNext = static_cast<JQ_ItemGradeType>(static_cast<std::uint8_t>(m_vITEM->a_eGrade()) + 1);
    // The preview starts again at level 1: a grade 3 costume at level 9 is previewed as grade 4 at
    // level 1. It is a separate item, so the held costume keeps its own grade and level.
    WriteCostumeCopy(m_vTargetITEM, *m_vITEM, eNext, 1);
}

void JQ_CostumeAdvancementCtrl::ResetCostumeName()
{
    if (m_vITEM->a_vCostumeItemData()) {
        ResetLocalizeKEY(m_vCostumeName, m_vITEM->a_vCostumeItemData()->a_strNameKey());
    }
}

void JQ_CostumeAdvancementCtrl::ResetCostumeIconSet()
{
    // The widgets are passed by position, so their order must match the members of the header
    // structure.
    ResetCostumeHeader(*this,
                       {m_vEquipSlots, m_strEquipSlotSpriteNames, m_vUpgrade, m_vIcon, m_vIconBG, m_vElement,
                        m_vRarity, m_vLockState},
                       *m_vITEM);
}

void JQ_CostumeAdvancementCtrl::ResetCostumeStatView()
{
    FillColumn(*this, *m_vITEM, m_vCurrGrade, m_vCurrCostumeStatNames, m_vCurrCostumeStatValues);
    if (m_vTargetITEM) {
        FillColumn(*this, *m_vTargetITEM, m_vAfterGrade, m_vAfterCostumeStatNames, m_vAfterCostumeStatValues);
    }
}

void JQ_CostumeAdvancementCtrl::ResetCostView()
{
    // The price row is that of the present grade, not of the preview: going from grade 3 to 4 is
    // priced by the row for 3.
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vITEM->a_eGrade());
    // Without a row for the grade the price widgets keep what they showed before.
    if (!vGrade) {
        return;
    }
    const auto eElement = m_vITEM->a_eElementType();
    if (m_vCostMaterialIcon) {
        m_vCostMaterialIcon->SetSpriteName(GetElementIMGName(eElement));
    }
    ResetFormatKEY(m_vCostMaterialValue, "text_key_ui_format_magnification_val", {vGrade->a_iGradeupItem()});
    if (m_vCostMaterialName) {
        // Three translated parts joined in a fixed order, element first, whatever the language.
        m_vCostMaterialName->SetText(engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement)) +
                                     " " + engine::Localization::Get("text_key_ui_element") + " " +
                                     engine::Localization::Get("text_key_ui_resource_halcon"));
    }
    // A costume without chart data has rate 0 and so shows a gold price of 0.
    const float fSellRate =
        m_vITEM->a_vCostumeItemData() ? m_vITEM->a_vCostumeItemData()->a_fSellRate() : 0.0f;
    ResetWealth(m_vCostValue, CalcGoldPrice(vGrade->a_iGradeupCost(), fSellRate));
}

void JQ_CostumeAdvancementCtrl::OnAdvancement()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Tested before the input is switched off, so a press that sends nothing does not lock the
    // screen.
    if (!m_vITEM || !vAccount) {
        return;
    }
    // No question and no count of the price: the server decides.
    SetCurrentUIInput(false);
    // The server gets only the costume's GUID, not the previewed grade or the price. This class
    // does not turn the input back on itself, so the answer has to lead on to the close callback.
    StartRoutine(vAccount->DoAPI_COSTUME_ADVANCE(
        m_vITEM->a_lGUID(), ENGINE_CALLBACK(SelfAs<JQ_CostumeAdvancementCtrl>(), JQ_CostumeAdvancementCtrl,
                                            AdvancementResponse)));
}

void JQ_CostumeAdvancementCtrl::AdvancementResponse()
{
    if (m_vPlayTween) {
        // The close now waits for the effect: its end has to call OnFinishEffect.
        m_vPlayTween->PlayForward();
    } else {
        // Without the effect nobody would be told, and the input would stay off.
        OnFinishEffect();
    }
}

void JQ_CostumeAdvancementCtrl::OnFinishEffect()
{
    CloseWith(true);
}

void JQ_CostumeAdvancementCtrl::OnExit()
{
    CloseWith(false);
}

void JQ_CostumeAdvancementCtrl::CloseWith(bool bAdvanced)
{
    if (m_vCloseDelegate) {
        // The result goes into slot 0 before the call, as the host reads it during the call. The
        // other slots stay as the host filled them.
        m_vCloseDelegate->SetSlot(0, bAdvanced);
        ExecDelegate(m_vCloseDelegate);
    }
}
