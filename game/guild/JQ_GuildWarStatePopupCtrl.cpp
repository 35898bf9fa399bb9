/*
 * Opens the war state popup and switches its pages. Open replaces the popup registered on the
 * current screen, then one of the ResetCTRL overloads picks a tab through ShowTabs, which hides
 * the other tab and hands the page to OnTabChagne. Toggles and pages are both indexed by
 * JQ_StateView.
 */
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildPopupTabView.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildWarStatePopupCtrl, FIELD(m_vPopupTabView), FIELD(m_vTabToggle), METHOD(OnTabChagne))

Ref<JQ_GuildWarStatePopupCtrl> JQ_GuildWarStatePopupCtrl::Open()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return nullptr;
    }
    if (const auto& vOld = vUI->a_vGuildWarStatePopupCtrl()) {
        vUI->DestroyUI(vOld->GetObject());
        // The slot is emptied at once, so a failure further down does not leave the screen holding
        // the destroyed popup.
        vUI->a_vGuildWarStatePopupCtrl(nullptr);
    }
    auto vObj = vUI->AddDynamicUI(m_strTemplate, vUI->a_vPopupUIs());
    if (!vObj) {
        return nullptr;
    }
    auto vPopup = vObj->GetComponent<JQ_GuildWarStatePopupCtrl>();
    if (!vPopup) {
        vUI->DestroyUI(vObj);
        return nullptr;
    }
    vUI->a_vGuildWarStatePopupCtrl(vPopup);
    return vPopup;
}

void JQ_GuildWarStatePopupCtrl::ShowTabs(JQ_StateView eShown)
{
    GetObject()->SetActive(true);
    const auto eHidden =
        eShown == JQ_StateView::personal_rank ? JQ_StateView::plunder_result : JQ_StateView::personal_rank;
    if (auto vToggle = At(m_vTabToggle, eShown).TryLock()) {
        vToggle->GetObject()->SetActive(true);
        // The shown tab's toggle looks chosen; the page itself is switched below.
        vToggle->Set(true, false);
    }
    SetActive(At(m_vTabToggle, eHidden), false);
    SetActive(At(m_vPopupTabView, eHidden), false);
    OnTabChagne(At(m_vPopupTabView, eShown));
}

void JQ_GuildWarStatePopupCtrl::ResetCTRL()
{
    ShowTabs(JQ_StateView::plunder_result);
}

void JQ_GuildWarStatePopupCtrl::ResetCTRL(Shared<JQ_GuildTerritoryMapData> vMapDATA)
{
    // Stored before ShowTabs, because that call resets the page with this popup's object and the
    // page may read a_vMapDATA from it.
    m_vMapDATA = std::move(vMapDATA);
    ShowTabs(JQ_StateView::personal_rank);
}

void JQ_GuildWarStatePopupCtrl::OnTabChagne(Ref<JQ_GuildPopupTabView> vTab)
{
    // Choosing the current page again does nothing, so ResetTabView runs only on a real switch.
    if (!vTab || vTab == m_vCurrentTabView) {
        return;
    }
    SetActive(m_vCurrentTabView, false);
    m_vCurrentTabView = vTab;
    vTab->GetObject()->SetActive(true);
    vTab->ResetTabView(GetObject());
}
