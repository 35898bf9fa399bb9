#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Sprite;
} // namespace engine

class JQ_CostumeItem;
class JQ_ItemBase;

enum class JQ_InventoryIconType : std::uint8_t;

// The shared icon store: icon templates by grade (and by costume icon type) and the
// reinforce band colours.
class JQ_ItemIconCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemIconCtrl, JQ_SimpleComp)
public:
    Ref<engine::Sprite> GetItemIconOBJ(const Shared<JQ_ItemBase>& vITEM, JQ_InventoryIconType eType);
    // A new copy of the item's icon template under the parent.
    Ref<engine::Object> GetItemIcon(const Shared<JQ_ItemBase>& vITEM, JQ_InventoryIconType eType,
                                    const Ref<engine::Object>& vParent);
    Ref<engine::Sprite> GetCostumeIconOBJ(const Shared<JQ_CostumeItem>& vCostume);
    Ref<engine::Object> GetCostumeIcon(const Shared<JQ_CostumeItem>& vCostume,
                                       const Ref<engine::Object>& vParent);
    Ref<engine::Sprite> GetIcon(int iIndex);
    glm::vec4 GetReinforceColor(int iReinforce);

private:
    std::vector<Ref<engine::Sprite>> m_vIconDefaultSet;
    std::vector<Ref<engine::Sprite>> m_vIconSmallSet;
    std::vector<glm::vec4> m_vReinforceEffectColor;
};
