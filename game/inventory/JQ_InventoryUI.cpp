#include "game/inventory/JQ_InventoryUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_InventoryUI)

void JQ_InventoryUI::RemoveSellItemList(std::int64_t lGUID)
{
    NotBuilt();
}

void JQ_InventoryUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_InventoryUI::OnActiveItemScrollView(bool bShow)
{
    NotBuilt();
}

void JQ_InventoryUI::OnTutorialItemGrow()
{
    NotBuilt();
}
