/*
 * Fills a grid with one row for each listed stage type that passes its resource gate. Creation
 * runs Init, which tries the types in list order and then lays out the grid. Init removes no
 * earlier rows, so a second call adds another set.
 */
#include "game/hub/JQ_ContentsMoveCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/hub/JQ_ContentsMoveItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ContentsMoveCtrl, FIELD(m_vScrollView), FIELD(m_vGrid))

void JQ_ContentsMoveCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    Init();
}

void JQ_ContentsMoveCtrl::Init()
{
    for (auto eType :
         {JQ_StageType::mission, JQ_StageType::daily, JQ_StageType::kaya, JQ_StageType::raid,
          JQ_StageType::arena, JQ_StageType::subjugate, JQ_StageType::battlefield, JQ_StageType::plunder}) {
        CreateContentsItem(eType);
    }
    if (m_vGrid) {
        m_vGrid->Reposition();
    }
}

void JQ_ContentsMoveCtrl::CreateContentsItem(JQ_StageType eType)
{
    const JQ_ResourceType eGate = JQ_ContentsMoveItemCtrl::GetGateResource(eType);
    // The value count means the type has no gate, so its row needs neither resource data nor an
    // account.
    if (eGate != JQ_ResourceType::count) {
        auto vResource = JQ_ResourceData::GetData(eGate);
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        // With a cost count of 3, a balance of 2 gives no row and 3 gives one.
        if (!vResource || !vAccount ||
            vAccount->GetResources(eGate) < static_cast<std::int64_t>(vResource->a_iCostCount())) {
            return;
        }
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vRow = vUI && m_vGrid ? vUI->AddDynamicUI("Prefabs/UI/Common/ui_contents_item", m_vGrid->GetObject())
                               : nullptr;
    if (!vRow) {
        return;
    }
    auto vItem = vRow->GetComponent<JQ_ContentsMoveItemCtrl>();
    if (!vItem) {
        // The row is already under the grid, so it must be destroyed or an unfilled entry would
        // remain.
        vUI->DestroyUI(vRow);
        return;
    }
    vItem->ResetContentsItem(eType, GetObject());
}
