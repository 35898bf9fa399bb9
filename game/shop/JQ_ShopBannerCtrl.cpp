#include "game/shop/JQ_ShopBannerCtrl.h"

#include "engine/scene/Reflect.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_ShopUI.h"

ENGINE_DESCRIBE(JQ_ShopBannerCtrl, FIELD(m_iBannerIndex), METHOD(MovePakageTab))

void JQ_ShopBannerCtrl::MovePakageTab()
{
    auto vShop = JQ_UIBase::a_vCurrentUI().As<JQ_ShopUI>();
    if (!vShop) {
        return;
    }
    vShop->ResetTabType(JQ_ShopTabType::package);
    vShop->ChangeSelectBanner(m_iBannerIndex);
}
