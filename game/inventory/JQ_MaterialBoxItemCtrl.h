#pragma once

#include <cstdint>
#include <string>

#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

enum class JQ_ResourceKind : std::uint8_t;

// One material row: name, icon and count of a resource.
class JQ_MaterialBoxItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialBoxItemCtrl, JQ_SimpleComp)
public:
    // A hot-time count other than 0 shows the bonus part of a mineral.
    void ResetITEM(const std::string& strNameKey, const std::string& strIconKey, int iCount,
                   JQ_ResourceKind eKind, bool bMakePixelPerfect, int iHottimeCount);
    // The row as an arena reward.
    void ResetArenaITEM(int iCount);

    JQ_AncientResourcesType a_eAncientResourcesType() const { return m_eAncientResourcesType; }
    void a_eAncientResourcesType(JQ_AncientResourcesType eType) { m_eAncientResourcesType = eType; }

private:
    void ResetCount(int iCount, JQ_ResourceKind eKind, int iHottimeCount);

    JQ_AncientResourcesType m_eAncientResourcesType = JQ_AncientResourcesType::count;
    Ref<engine::Label> m_vName;
    Ref<engine::Sprite> m_vIconMineral;
    Ref<engine::Sprite> m_vIconInterface;
    Ref<engine::Sprite> m_vIconShopItem;
    Ref<engine::Label> m_vCount;
    Ref<engine::Object> m_vNew;
};
