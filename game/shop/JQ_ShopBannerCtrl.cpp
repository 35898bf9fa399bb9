#include "game/shop/JQ_ShopBannerCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShopBannerCtrl)
