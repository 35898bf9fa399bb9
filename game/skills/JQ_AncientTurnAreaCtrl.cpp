/*
 * Passes touch events on to the ancient force screen, which is looked up anew for each event;
 * without a lock on it the event is dropped.
 */
#include "game/skills/JQ_AncientTurnAreaCtrl.h"

#include "game/skills/JQ_AncientForceUI.h"

ENGINE_DESCRIBE(JQ_AncientTurnAreaCtrl)

namespace {

Ref<JQ_AncientForceUI> Screen()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_AncientForceUI>();
}

} // namespace

void JQ_AncientTurnAreaCtrl::OnPress(bool bPressed)
{
    if (auto vScreen = Screen().TryLock()) {
        vScreen->OnPress(bPressed);
    }
}

void JQ_AncientTurnAreaCtrl::OnDrag(glm::vec2 vDelta)
{
    if (auto vScreen = Screen().TryLock()) {
        vScreen->OnDrag(vDelta.x, vDelta.y);
    }
}
