/*
 * Opens the popup for the resource type set on this control, under the current UI's popup root,
 * and does nothing when there is no current UI.
 */
#include "game/ui/JQ_WantResourceCtrl.h"

#include "engine/scene/Object.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_WantResourcePopupCtrl.h"

ENGINE_DESCRIBE(JQ_WantResourceCtrl, FIELD(m_eResourceType), METHOD(OnActivatePOPUP))

void JQ_WantResourceCtrl::OnActivatePOPUP()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent) {
        return;
    }
    auto vUI = vCurrent->AddDynamicUI(m_strWantResourcePopup, vCurrent->a_vPopupUIs(), {});
    if (!vUI) {
        return;
    }
    auto vPopup = vUI->GetComponent<JQ_WantResourcePopupCtrl>();
    if (!vPopup) {
        // Removed through DestroyUI because AddDynamicUI may have entered it in the pause
        // registry.
        vCurrent->DestroyUI(vUI);
        return;
    }
    vPopup->Activate(m_eResourceType);
}
