#include "game/shop/JQ_ShopItemCtrl.h"

ENGINE_DESCRIBE(JQ_ShopItemCtrl)
