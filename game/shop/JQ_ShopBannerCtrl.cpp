#include "game/shop/JQ_ShopBannerCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShopBannerCtrl)

int JQ_ShopBannerCtrl::a_iBannerIndex() const
{
    NotBuilt();
    return 0;
}
