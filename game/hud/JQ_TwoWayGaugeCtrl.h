#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The tug-of-war addition to a HUD gauge: one bar for two sides with a percent label and
// a symbol each, turned so that the player's own side is always at the first place.
class JQ_TwoWayGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TwoWayGaugeCtrl, JQ_SimpleComp)
public:
    // The number shown for a value: what the other side lacks for team 0 on a networked
    // screen, else the value itself.
    int CalcHP(int iHP, int iMaxHP);
    void ResetHPPercent(float fValue);
    // Puts labels, symbols and bar on the main character's side.
    void ResetUIPosition();
    void InitPositionField();
    // The bar, labels or symbols are missing.
    bool IsNullField();

private:
    Ref<engine::Sprite> m_vHPBar;
    std::vector<Ref<engine::Label>> m_vHPPercent;
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    std::array<glm::vec3, 2> m_vHPBarRot{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 180.0f)};
    std::vector<glm::vec3> m_vHPPercentPos;
    std::vector<glm::vec3> m_vSymbolPos;
};
