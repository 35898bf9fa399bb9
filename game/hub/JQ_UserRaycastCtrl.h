#pragma once

#include <glm/vec2.hpp>

#include "engine/widgets/TouchHandler.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class TouchCollider;
} // namespace engine

class JQ_JoystickCtrl;
class JQ_SquareUI;

// The hub's touch area behind its widgets: a press and drag steer the on-screen stick
// as a floating stick, and a tap without drag opens the tapped player's information.
class JQ_UserRaycastCtrl : public JQ_SimpleComp, public engine::TouchHandler {
    ENGINE_CLASS(JQ_UserRaycastCtrl, JQ_SimpleComp)
public:
    // Without a stick or a hub the touch area switches itself off.
    void Initialize(Ref<JQ_JoystickCtrl> vCTRL, Ref<JQ_SquareUI> vSquare);
    void OnPress(bool bPressed) override;
    // A press event without a state ends any drag.
    void OnPress();
    void OnDragStart() override;
    void OnDrag(glm::vec2 vDelta) override;
    void OnDragEnd() override;
    // The toolkit's tap: a release over the area without a drag.
    void OnClick() override { OnRelease(); }
    void OnRelease();
    // Stops walking.
    void ReleaseDIR();

    // The area takes touches exactly while its object is active.
    bool a_bEnable() const;
    void a_bEnable(bool bEnable);
    bool a_isRightDrag() const { return m_isRightDrag; }

protected:
    void OnCreate() override;

private:
    Ref<JQ_JoystickCtrl> m_vJoyStickCtrl;
    bool m_isRightDrag = false;
    Ref<JQ_SquareUI> m_vSquareUI;
    Ref<engine::TouchCollider> m_vRight;
};
