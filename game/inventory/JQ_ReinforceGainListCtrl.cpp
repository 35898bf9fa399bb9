/*
 * Builds the jackpot popup from the material log of the play scene. Creation runs ResetDATA, which
 * clears the grid, adds one entry per log record in log order and lets each entry draw itself.
 */
#include "game/inventory/JQ_ReinforceGainListCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/inventory/JQ_ReinforceGainDropCtrl.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/inventory/JQ_ReinforceMaterialInfo.h"
#include "game/stage/JQ_PlayUI.h"

ENGINE_DESCRIBE(JQ_ReinforceGainListCtrl, FIELD(m_vScrollView), FIELD(m_vGrid))

void JQ_ReinforceGainListCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    ResetDATA();
}

void JQ_ReinforceGainListCtrl::ClearGrid()
{
    if (!m_vGrid) {
        return;
    }
    // Entries are destroyed through the current screen when there is one, and directly otherwise,
    // so clearing also works without a screen.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    for (const auto& vChild : m_vGrid->GetObject()->Children()) {
        if (vUI) {
            vUI->DestroyUI(vChild);
        } else {
            engine::Object::Destroy(vChild);
        }
    }
}

void JQ_ReinforceGainListCtrl::ResetDATA()
{
    // Clearing comes before the checks, so a missing or empty log leaves an empty list rather than
    // old entries.
    ClearGrid();
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vLog = vPlayUI ? vPlayUI->a_vReinforceMaterialData() : nullptr;
    if (!vLog || vLog->a_vJackPotLog().empty() || !m_vGrid) {
        return;
    }
    for (const auto& vInfo : vLog->a_vJackPotLog()) {
        auto vEntry = vPlayUI->AddDynamicUI(m_strGainDropUI, m_vGrid->GetObject());
        auto vDrop = vEntry ? vEntry->GetComponent<JQ_ReinforceGainDropCtrl>() : nullptr;
        if (vDrop) {
            vDrop->ResetITEM(vInfo->a_eResourceType(), vInfo->a_iCount(), vInfo->a_vDateTime());
        }
    }
    if (m_vScrollView) {
        m_vScrollView->ResetPosition();
    }
    // The grid is laid out once, after all entries have been added.
    m_vGrid->Reposition();
}
