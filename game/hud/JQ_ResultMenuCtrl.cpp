/*
 * Fills the two counters of the result window: slot 0 of the label and sprite arrays shows the
 * entry resource of the stage type, slot 1 shows ziro. Counts come from the account, while the
 * icon and maximum come from the resource's chart row.
 */
#include "game/hud/JQ_ResultMenuCtrl.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/ui/JQ_WantResourcePopupCtrl.h"

ENGINE_DESCRIBE(JQ_ResultMenuCtrl, FIELD(m_vLabel), FIELD(m_vSprite))

namespace {

// Counts above this show in thousands.
constexpr std::int64_t kPlainCountMax = 1'000'000;

// The stage type's entry resource; the menu has none for plunder, whose keys the
// window does not count.
JQ_ResourceType GetEntryResource(JQ_StageType eType)
{
    return eType == JQ_StageType::plunder ? JQ_ResourceType::count : StageEntryResource(eType);
}

} // namespace

void JQ_ResultMenuCtrl::ResetITEM(JQ_StageType eType)
{
    const auto eResource = GetEntryResource(eType);
    auto vRow = JQ_ResourceData::GetData(eResource);
    // Without a chart row the method leaves before switching the menu on, so the object keeps its
    // current visibility.
    if (!vRow) {
        return;
    }
    GetObject()->SetActive(true);
    if (auto vSprite = At(m_vSprite, 0)) {
        vSprite->SetSpriteName(eResource == JQ_ResourceType::adv_point ? "icon_Progress"
                                                                       : vRow->a_strIconKey());
    }
    if (auto vSprite = At(m_vSprite, 1)) {
        vSprite->SetSpriteName("icon_ziro");
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // The icons are already set here; without an account the labels keep their earlier text.
    if (!vAccount) {
        return;
    }
    const std::int64_t lCount = vAccount->GetResources(eResource);
    if (lCount <= kPlainCountMax) {
        ResetFormatKEY(At(m_vLabel, 0), "text_key_format_val_per_max_val", {lCount, vRow->a_iCountMAX()});
    } else {
        // The count alone is divided; the maximum is passed in full in both branches.
        ResetFormatKEY(At(m_vLabel, 0), "text_key_ui_format_val_tween", {lCount / 1000, vRow->a_iCountMAX()});
    }
    const std::int64_t lZiro = vAccount->GetResources(JQ_ResourceType::ziro);
    if (lZiro <= kPlainCountMax) {
        ResetFormatKEY(At(m_vLabel, 1), "text_key_ui_format_wealth", {lZiro});
    } else {
        ResetFormatKEY(At(m_vLabel, 1), "text_key_format_damge_unit", {lZiro / 1000});
    }
}
