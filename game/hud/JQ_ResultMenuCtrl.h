#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

enum class JQ_StageType : std::uint8_t;

// The result window's count of the stage type's entry resource and of odin.
class JQ_ResultMenuCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ResultMenuCtrl, JQ_SimpleComp)
public:
    void ResetITEM(JQ_StageType eType);

private:
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Sprite>> m_vSprite;
};
