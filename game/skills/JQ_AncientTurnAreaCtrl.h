#pragma once

#include <glm/vec2.hpp>

#include "engine/widgets/TouchHandler.h"
#include "game/foundation/JQ_Components.h"

// The touch area over the ancient force screen's preview: a press stops the weapon's
// own turn, the release starts it again, and a drag turns it by hand.
class JQ_AncientTurnAreaCtrl : public JQ_SimpleComp, public engine::TouchHandler {
    ENGINE_CLASS(JQ_AncientTurnAreaCtrl, JQ_SimpleComp)
public:
    void OnPress(bool bPressed) override;
    void OnDrag(glm::vec2 vDelta) override;
};
