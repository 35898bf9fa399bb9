#include "game/shop/JQ_ShopUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShopUI)

void JQ_ShopUI::ResetTabType(JQ_ShopTabType eType)
{
    NotBuilt();
}

void JQ_ShopUI::HideMenu(bool bActive)
{
    NotBuilt();
}
