#include "game/ui/AnchorCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(AnchorCtrl, FIELD(m_Target), FIELD(m_UI), FIELD(m_Left), FIELD(m_Top), FIELD(m_Right),
                FIELD(m_Bottom))

void AnchorCtrl::OnEnable()
{
    // The start hook comes a frame late for a window shown during a frame, which would
    // draw it once where the template put it.
    Anchor(false);
}

void AnchorCtrl::OnStart()
{
    Anchor(true);
}

void AnchorCtrl::Anchor(bool bAnyRoot)
{
    if (m_bAnchored || !m_UI) {
        return;
    }
    auto vTarget = m_Target;
    if (!vTarget) {
        auto vRoot = m_UI->GetObject()->GetComponentInParent<engine::UiRoot>();
        if (!vRoot) {
            // A copy not yet placed under its screen finds its root by the start hook.
            if (!bAnyRoot) {
                return;
            }
            vRoot = engine::UiRoot::First();
        }
        vTarget = vRoot ? vRoot->GetObject() : nullptr;
    }
    m_bAnchored = true;
    if (vTarget) {
        m_UI->SetAnchor(vTarget, m_Left, m_Bottom, m_Right, m_Top);
    }
}
