/*
 * Fills a result popup that shows an advanced costume beside a copy of it one grade lower.
 * ResetCTRL stores the costume and the close callback, writes the copy, then draws the grade and
 * stat comparison and after it the header. A null costume ends that call before anything is drawn.
 * Closing hands control to the stored callback.
 */
#include "game/costume/JQ_CostumeAdvancementResultCtrl.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/costume/JQ_CostumeHeader.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_CostumeAdvancementResultCtrl, FIELD(m_vCostumeName), FIELD(m_vEquipSlots),
                FIELD(m_vUpgrade), FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement), FIELD(m_vRarity),
                FIELD(m_vLockState), FIELD(m_vCostumeGrade), FIELD(m_vStatNames),
                FIELD(m_vTemplateStatValues), FIELD(m_vStatValues), FIELD(m_vStatIntervals), METHOD(OnClose))

JQ_CostumeAdvancementResultCtrl::JQ_CostumeAdvancementResultCtrl()
{
    // The copy writes through a plain iterator without a bounds check, so the source must not hold
    // more than the array's three names.
    std::ranges::copy(kCostumeEquipSlotSprites, m_strEquipSlotSpriteNames.begin());
}

void JQ_CostumeAdvancementResultCtrl::ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate)
{
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vITEM = std::move(vITEM);
    if (!m_vITEM) {
        return;
    }
    // Grades compare unsigned, as everywhere in the costume popups.
    const auto eBefore = static_cast<JQ_ItemGradeType>(static_cast<std::uint8_t>(m_vITEM->a_eGrade()) - 1);
    // A costume of grade 5 gives a copy of grade 4 at level 20. This has to come before
    // ResetStatView, which reads the before side from m_vTemplateITEM.
    WriteCostumeCopy(m_vTemplateITEM, *m_vITEM, eBefore, m_iBeforeLevel);
    ResetStatView();
    ResetCostumeIconSet();
}

void JQ_CostumeAdvancementResultCtrl::OnClose()
{
    ExecDelegate(m_vCloseDelegate);
}

void JQ_CostumeAdvancementResultCtrl::ResetStatView()
{
    if (!m_vTemplateITEM) {
        return;
    }
    if (auto vBefore = At(m_vCostumeGrade, 0)) {
        vBefore->SetText(CostumeGradeText(m_vTemplateITEM->a_eGrade()));
    }
    if (auto vAfter = At(m_vCostumeGrade, 1)) {
        vAfter->SetText(CostumeGradeText(m_vITEM->a_eGrade()));
    }
    ResetCostumeStatComparison(*this, *m_vTemplateITEM, *m_vITEM,
                               {m_vStatNames, m_vTemplateStatValues, m_vStatValues, m_vStatIntervals});
}

// Relies on ResetCTRL having returned early for a null costume, since m_vITEM is dereferenced
// here.
void JQ_CostumeAdvancementResultCtrl::ResetCostumeIconSet()
{
    ResetCostumeResultHeader(*this, m_vCostumeName,
                             {m_vEquipSlots, m_strEquipSlotSpriteNames, m_vUpgrade, m_vIcon, m_vIconBG,
                              m_vElement, m_vRarity, m_vLockState},
                             *m_vITEM);
}
