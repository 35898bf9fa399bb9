#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_UpgradeStoneSelectorCtrl)

void JQ_UpgradeStoneSelectorCtrl::ResetCTRL(int iShopID, JQ_ShopTabType eTabType)
{
    NotBuilt();
}

bool JQ_UpgradeStoneSelectorCtrl::a_bBackButtonFlag() const
{
    NotBuilt();
    return true;
}
