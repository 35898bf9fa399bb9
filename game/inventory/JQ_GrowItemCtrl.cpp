#include "game/inventory/JQ_GrowItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/inventory/JQ_ItemCtrl.h"

ENGINE_DESCRIBE(JQ_GrowItemCtrl)

void JQ_GrowItemCtrl::a_vItem(Shared<JQ_GearItem> vItem)
{
    m_vItem = vItem;
    ResetINFO(std::move(vItem));
}

void JQ_GrowItemCtrl::ResetINFO(Shared<JQ_GearItem> vItem)
{
    NotBuilt();
}

void JQ_GrowItemCtrl::ResetGrowItemList()
{
    NotBuilt();
}

void JQ_GrowItemCtrl::EnableAllAutoRegMark(bool bEnable)
{
    NotBuilt();
}

void JQ_GrowItemCtrl::OnItemGrowthStart()
{
    NotBuilt();
}
