#include "game/shop/JQ_ShopData.h"

#include "engine/core/Log.h"

int JQ_ShopData::a_iPriceValue() const
{
    NotBuilt();
    return 0;
}

JQ_ShopGoodsType JQ_ShopData::a_eGoodsType() const
{
    NotBuilt();
    return {};
}

JQ_ShopTabType JQ_ShopData::a_eTabType() const
{
    NotBuilt();
    return {};
}
