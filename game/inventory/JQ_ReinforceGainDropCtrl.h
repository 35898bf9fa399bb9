#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

enum class JQ_ResourceType : std::int32_t;

// The icon kinds of a gain entry.
enum class JQ_ReinforceGainDropType : std::uint8_t { Type_interface = 0, Type_Element = 1 };

// One jackpot of the gain list: icon, count and age.
class JQ_ReinforceGainDropCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceGainDropCtrl, JQ_SimpleComp)
public:
    void ResetITEM(JQ_ResourceType eType, int iCount, engine::DateTime vSaveTime);
    // Deactivates every icon.
    void ResetDefaultSprite();

private:
    Ref<engine::Label> m_vCountLabel;
    Ref<engine::Label> m_vTimeLabel;
    std::vector<Ref<engine::Sprite>> m_vICon;
};
