#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_GaugeCtrl;

// The opponent's gauge of an arena fight: level, nickname, HP bar and value, face.
class JQ_RealTimeGaugeCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_RealTimeGaugeCtrl, JQ_Component)
public:
    // Shows the given character as the real-time target.
    void ResetTargetINFO(Ref<JQ_CharacterCtrl> vChar);
    void ResetHP();
    void ResetLevelLabel(Ref<JQ_CharacterCtrl> vChar);
    // The level of that experience; 1 when no level row matches.
    static int GetLevel(std::int64_t lExp);

    const Ref<JQ_CharacterCtrl>& a_vTarget() const { return m_vTarget; }

protected:
    void OnFrame() override;

private:
    Ref<JQ_CharacterCtrl> m_vTarget;
    Ref<JQ_GaugeCtrl> m_vBar;
    Ref<engine::Label> m_vLevelLabel;
    Ref<engine::Label> m_vNameLabel;
    Ref<engine::Label> m_vHPLabel;
    Ref<engine::Sprite> m_vCharFaceSprite;
};
