#include "game/costume/JQ_CostumeCtrl.h"

#include "engine/core/Log.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeCtrl)

void JQ_CostumeCtrl::ResetITEM(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                               Shared<JQ_ShopBase> vShopBase)
{
    NotBuilt();
}

void JQ_CostumeCtrl::UpdateITEM(JQ_GearSetType eSetType)
{
    NotBuilt();
}

void JQ_CostumeCtrl::a_SellMode(bool bSellMode)
{
    NotBuilt();
}

bool JQ_CostumeCtrl::IsSell() const
{
    NotBuilt();
    return false;
}
