#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_ReinforceData;

// The rate popup of the reinforce tab: line i names reinforce level i + 2 and its success
// rate, plain or highlighted by the level's colour class.
class JQ_ReinforceRateCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceRateCtrl, JQ_SimpleComp)
public:
    enum class JQ_ReinforceRateEffType : std::uint8_t { Off = 0, On = 1 };

    void ResetLabel();
    // All four labels of line i exist.
    bool LabelCheck(int i);
    void LabelSetting(const Shared<JQ_ReinforceData>& vRow, int i);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<engine::Label>> m_vLeftEffectOffLabel;
    std::vector<Ref<engine::Label>> m_vLeftEffectOnLabel;
    std::vector<Ref<engine::Label>> m_vRightEffectOffLabel;
    std::vector<Ref<engine::Label>> m_vRightEffectOnLabel;
    std::vector<glm::vec4> m_vColor;
};
