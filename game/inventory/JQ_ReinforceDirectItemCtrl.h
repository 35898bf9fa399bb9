#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Sprite;
} // namespace engine

// One number badge of the reinforce roll: a sign and the digits of a level change.
class JQ_ReinforceDirectItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceDirectItemCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strNumberSprite = "num_";

    void ResetITEM(int iNumber);

private:
    Ref<engine::Sprite> m_vPlus;
    Ref<engine::Sprite> m_vMinus;
    Ref<engine::Sprite> m_vNumber;
};
