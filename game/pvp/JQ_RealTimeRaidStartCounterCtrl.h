#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_TimerCtrl;

// The room's countdown to the raid: a number sprite over a timer whose end the scene
// binds to the launch.
class JQ_RealTimeRaidStartCounterCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_RealTimeRaidStartCounterCtrl, JQ_Component)
public:
    // Shows itself and counts down from fSeconds.
    void ResetCTRL(float fSeconds);
    // The sprite name shown with that much time left: whole seconds rounded up.
    static std::string CountSpriteName(float fRemain);

    const Ref<engine::Sprite>& a_vCountNumber() const { return m_vCountNumber; }
    const Ref<JQ_TimerCtrl>& a_vTimerCtrl() const { return m_vTimerCtrl; }

protected:
    void OnFrame() override;

private:
    Ref<JQ_TimerCtrl> m_vTimerCtrl;
    Ref<engine::Label> m_vStartCountLabel;
    Ref<engine::Sprite> m_vCountNumber;
};
