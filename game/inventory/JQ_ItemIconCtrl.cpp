#include "game/inventory/JQ_ItemIconCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Sprite.h"

ENGINE_DESCRIBE(JQ_ItemIconCtrl, FIELD(m_vIconDefaultSet), FIELD(m_vIconSmallSet),
                FIELD(m_vReinforceEffectColor))

Ref<engine::Sprite> JQ_ItemIconCtrl::GetItemIconOBJ(const Shared<JQ_ItemBase>& vITEM,
                                                    JQ_InventoryIconType eType)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_ItemIconCtrl::GetItemIcon(const Shared<JQ_ItemBase>& vITEM, JQ_InventoryIconType eType,
                                                 const Ref<engine::Object>& vParent)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Sprite> JQ_ItemIconCtrl::GetCostumeIconOBJ(const Shared<JQ_CostumeItem>& vCostume)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_ItemIconCtrl::GetCostumeIcon(const Shared<JQ_CostumeItem>& vCostume,
                                                    const Ref<engine::Object>& vParent)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Sprite> JQ_ItemIconCtrl::GetIcon(int iIndex)
{
    NotBuilt();
    return nullptr;
}
glm::vec4 JQ_ItemIconCtrl::GetReinforceColor(int iReinforce)
{
    NotBuilt();
    return glm::vec4(1.0f);
}
