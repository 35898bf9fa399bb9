#include "game/shop/JQ_ShopMGR.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ShopMGR)

Ref<JQ_ShopMGR> JQ_ShopMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

void JQ_ShopMGR::a_eShopCallTabType(JQ_ShopTabType eType)
{
    NotBuilt();
}

void JQ_ShopMGR::a_iShopPakegeIndex(int iIndex)
{
    NotBuilt();
}

Shared<JQ_ShopData> JQ_ShopMGR::GetShopData(int iShopID)
{
    NotBuilt();
    return nullptr;
}

int JQ_ShopMGR::GetWebDownVER(JQ_WebDownloadType eType)
{
    NotBuilt();
    return 0;
}

void JQ_ShopMGR::SetWebDownVER(JQ_WebDownloadType eType, int iValue)
{
    NotBuilt();
}
