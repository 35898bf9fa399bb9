#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_EventUIType.h"

namespace engine {
class Sprite;
} // namespace engine

class JQ_ItemBase;

enum class JQ_InventoryIconType : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;
enum class JQ_SubHideType : std::uint8_t;

// The item slot widget: one square cell that shows an owned or offered item.
class JQ_ItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemCtrl, JQ_SimpleComp)
public:
    // Shows the item at that icon size and remembers it.
    void ResetITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType);
    // Shows a resource amount as a slot.
    void ResetRecourceItem(JQ_ResourceType eType, int iCount, bool bRotate);
    // Starts the white flash after the delay.
    void SetWhiteBack(float fDelay);
    // Shows or hides the fill effect.
    void ResetOnTween(bool bActive);
    // Shows the sub part of that index and hides the others.
    void OnSubHideObject(JQ_SubHideType eType);

    const Shared<JQ_ItemBase>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_ItemBase> vItem) { m_vItem = std::move(vItem); }
    JQ_EventUIType a_eUIType() const { return m_eUIType; }
    void a_eUIType(JQ_EventUIType eType) { m_eUIType = eType; }
    const Ref<engine::Sprite>& a_vItemLock() const { return m_vItemLock; }
    const Ref<engine::Sprite>& a_vItemUpgradeBase() const { return m_vItemUpgradeBase; }

private:
    Ref<engine::Sprite> m_vItemLock;
    Ref<engine::Sprite> m_vItemUpgradeBase;
    Shared<JQ_ItemBase> m_vItem;
    JQ_EventUIType m_eUIType = JQ_EventUIType::none;
};
