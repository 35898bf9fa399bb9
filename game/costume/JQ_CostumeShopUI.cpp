#include "game/costume/JQ_CostumeShopUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_CostumeShopUI)

int JQ_CostumeShopUI::CostumeCompare(const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight)
{
    NotBuilt();
    return 0;
}
