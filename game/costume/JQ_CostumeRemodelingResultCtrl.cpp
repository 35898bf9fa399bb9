/*
 * Shows a costume before and after a level-up or an advancement. ResetCTRL turns the input back
 * on, stores the old grade and level, and has CalcTemplateITEM rebuild the old costume from the
 * changed one. ResetStatView then compares the two copies, with the remodel type choosing between
 * the level view and the grade view, and ResetCostumeIconSet draws the header from the costume as
 * it is now. OnClose only runs the host's callback.
 */
#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/costume/JQ_CostumeHeader.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_CostumeRemodelingResultCtrl, FIELD(m_vCostumeName), FIELD(m_vEquipSlots),
                FIELD(m_vUpgrade), FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement), FIELD(m_vRarity),
                FIELD(m_vLockState), FIELD(m_vViewByModelingType), FIELD(m_vCostumeGrade),
                FIELD(m_vCostumeLevel), FIELD(m_vStatNames), FIELD(m_vTemplateStatValues),
                FIELD(m_vStatValues), FIELD(m_vStatIntervals), FIELD(m_vBeforeTITLE), FIELD(m_vAfterTITLE),
                METHOD(OnClose))

JQ_CostumeRemodelingResultCtrl::JQ_CostumeRemodelingResultCtrl()
{
    std::ranges::copy(kCostumeEquipSlotSprites, m_strEquipSlotSpriteNames.begin());
}

void JQ_CostumeRemodelingResultCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate,
                                               JQ_ItemGradeType eGrade, int iLevel,
                                               JQ_CostumeRemodelingType eRemodelingType)
{
    // The growth popups held the input off for their call and effect.
    SetCurrentUIInput(true);
    m_eRemodelingType = eRemodelingType;
    m_vITEM = std::move(vITEM);
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_eBeforeGrade = eGrade;
    m_iBeforeLevel = iLevel;
    // The input is already on and the callback stored by this point, so even a null item leaves a
    // popup that can be closed.
    if (!m_vITEM) {
        return;
    }
    // Has to run before ResetStatView, which takes every "before" value from this copy.
    CalcTemplateITEM();
    const auto iType = static_cast<std::size_t>(m_eRemodelingType);
    // One index serves both title tables, which have two entries each: 0 is Advancement and 1 is
    // Reinforce. Any other value leaves the titles unchanged.
    if (iType < m_strBeforeKEYs.size()) {
        ResetLocalizeKEY(m_vBeforeTITLE, m_strBeforeKEYs[iType]);
        ResetLocalizeKEY(m_vAfterTITLE, m_strAfterKEYs[iType]);
    }
    ResetStatView();
    ResetCostumeIconSet();
}

void JQ_CostumeRemodelingResultCtrl::OnClose()
{
    ExecDelegate(m_vCloseDelegate);
}

void JQ_CostumeRemodelingResultCtrl::CalcTemplateITEM()
{
    // Uses the changed item as the base and puts the old grade and level over it, so the
    // differences shown come from those two values.
    WriteCostumeCopy(m_vTemplateITEM, *m_vITEM, m_eBeforeGrade, m_iBeforeLevel);
}

void JQ_CostumeRemodelingResultCtrl::ResetStatView()
{
    if (!m_vTemplateITEM) {
        return;
    }
    if (m_eRemodelingType == JQ_CostumeRemodelingType::Reinforce) {
        // The view index matches the enum value: 1 holds the level labels and 0 the grade labels.
        SetActive(At(m_vViewByModelingType, 1), true);
        const int iBefore = m_vTemplateITEM->a_iUpgrade();
        const int iAfter = m_vITEM->a_iUpgrade();
        ResetFormatKEY(At(m_vCostumeLevel, 0), "text_key_ui_format_level", {iBefore});
        ResetFormatKEY(At(m_vCostumeLevel, 1), "text_key_ui_format_level", {iAfter});
        // The third label holds the size of the change, so going from level 5 to level 8 shows 3.
        ResetFormatKEY(At(m_vCostumeLevel, 2), "text_key_ui_format_level", {std::abs(iAfter - iBefore)});
    } else if (m_eRemodelingType == JQ_CostumeRemodelingType::Advancement) {
        SetActive(At(m_vViewByModelingType, 0), true);
        if (auto vBefore = At(m_vCostumeGrade, 0)) {
            vBefore->SetText(CostumeGradeText(m_vTemplateITEM->a_eGrade()));
        }
        if (auto vAfter = At(m_vCostumeGrade, 1)) {
            vAfter->SetText(CostumeGradeText(m_vITEM->a_eGrade()));
        }
    }
    // The stat rows are filled for both remodel types; only the block above depends on the type.
    ResetCostumeStatComparison(*this, *m_vTemplateITEM, *m_vITEM,
                               {m_vStatNames, m_vTemplateStatValues, m_vStatValues, m_vStatIntervals});
}

void JQ_CostumeRemodelingResultCtrl::ResetCostumeIconSet()
{
    ResetCostumeResultHeader(*this, m_vCostumeName,
                             {m_vEquipSlots, m_strEquipSlotSpriteNames, m_vUpgrade, m_vIcon, m_vIconBG,
                              m_vElement, m_vRarity, m_vLockState},
                             *m_vITEM);
}
