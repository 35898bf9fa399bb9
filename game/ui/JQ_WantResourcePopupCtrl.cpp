/*
 * Opens the popup and builds its rows, tying a play mode to the resource it takes to enter.
 * Activate shows the popup object and asks for the kaya row; CreateContentsItem checks the account
 * against the mode's cost, then has the current UI create the row under m_vGrid and hands it the
 * mode and this popup's object. A missing chart row, account, UI, grid or item component ends the
 * step without a row.
 */
#include "game/ui/JQ_WantResourcePopupCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/hub/JQ_ContentsMoveItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_WantResourcePopupCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid))

JQ_ResourceType StageEntryResource(JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::mission:
        return JQ_ResourceType::adv_point;
    case JQ_StageType::daily:
        return JQ_ResourceType::daily_key;
    case JQ_StageType::kaya:
        return JQ_ResourceType::kaya_key;
    case JQ_StageType::raid:
        return JQ_ResourceType::raid_key;
    case JQ_StageType::arena:
        return JQ_ResourceType::arena_key;
    case JQ_StageType::territory:
        return JQ_ResourceType::Territory_key;
    case JQ_StageType::plunder:
        return JQ_ResourceType::Plunder_key;
    default:
        return JQ_ResourceType::count;
    }
}

void JQ_WantResourcePopupCtrl::Activate(JQ_ResourceType eType)
{
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
    CreateContentsItem(JQ_StageType::kaya);
}

void JQ_WantResourcePopupCtrl::CreateContentsItem(JQ_StageType eType)
{
    const auto eResource = StageEntryResource(eType);
    // count means the mode has no entry resource, so its row is built without a cost check.
    if (eResource != JQ_ResourceType::count) {
        auto vRow = JQ_ResourceData::GetData(eResource);
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        // Holding exactly the cost is enough: with a cost of 5, 5 held passes and 4 returns.
        if (!vRow || !vAccount || vAccount->GetResources(eResource) < vRow->a_iCostCount()) {
            return;
        }
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent || !m_vGrid) {
        return;
    }
    auto vUI = vCurrent->AddDynamicUI(JQ_Constant::m_strContentsMovePopupUI, m_vGrid->GetObject(), {});
    if (!vUI) {
        return;
    }
    auto vItem = vUI->GetComponent<JQ_ContentsMoveItemCtrl>();
    if (!vItem) {
        // An object without the item component cannot be filled, so it is destroyed rather than
        // left in the grid.
        vCurrent->DestroyUI(vUI);
        return;
    }
    vItem->ResetContentsItem(eType, GetObject());
}
