#include "game/ui/AnchorCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(AnchorCtrl, FIELD(m_Target), FIELD(m_UI), FIELD(m_Left), FIELD(m_Top), FIELD(m_Right),
                FIELD(m_Bottom))

void AnchorCtrl::OnStart()
{
    if (!m_UI) {
        return;
    }
    auto vTarget = m_Target;
    if (!vTarget) {
        auto vRoot = m_UI->GetObject()->GetComponentInParent<engine::UiRoot>();
        if (!vRoot) {
            vRoot = engine::UiRoot::First();
        }
        vTarget = vRoot ? vRoot->GetObject() : nullptr;
    }
    if (vTarget) {
        m_UI->SetAnchor(vTarget, m_Left, m_Bottom, m_Right, m_Top);
    }
}
