/*
 * Switches the guild setting popup between its tab views and keeps the authorities and the
 * dissolve flag for them. ResetCTRL stores both before it opens the first tab, because OnTabChagne
 * resets that tab at once with this object as its parent; HasAuthority answers from the stored
 * list.
 */
#include "game/guild/JQ_GuildSettingMgrCtrl.h"

#include "engine/widgets/Toggle.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildPopupTabView.h"

ENGINE_DESCRIBE(JQ_GuildSettingMgrCtrl, FIELD(m_vPopupTabView), FIELD(m_eFirstView), FIELD(m_vTabToggle),
                METHOD(OnTabChagne), METHOD(DoClose))

void JQ_GuildSettingMgrCtrl::ResetCTRL(bool canDestroy, AuthorityList vAuthority)
{
    m_CanDestroy = canDestroy;
    m_vAuthority = vAuthority;
    if (m_vPopupTabView.size() != static_cast<std::size_t>(JQ_SettingVIewType::Count)) {
        GetObject()->SetActive(false);
        return;
    }
    for (const auto& vView : m_vPopupTabView) {
        SetActive(vView, false);
    }
    // Cleared so that OnTabChagne does not take the first view for the one already shown and
    // return before resetting it.
    m_vCurrentTabView = nullptr;
    OnTabChagne(At(m_vPopupTabView, m_eFirstView));
}

void JQ_GuildSettingMgrCtrl::OnTabChagne(Ref<JQ_GuildPopupTabView> vView)
{
    // A tab toggle also reports being switched off; only the one switched on counts.
    if (auto vToggle = engine::Toggle::Current(); vToggle && !vToggle->Value()) {
        return;
    }
    if (!vView || vView == m_vCurrentTabView) {
        return;
    }
    SetActive(m_vCurrentTabView, false);
    m_vCurrentTabView = vView;
    SetActive(vView, true);
    vView->ResetTabView(GetObject());
}

void JQ_GuildSettingMgrCtrl::DoClose()
{
    m_vCurrentTabView = nullptr;
    if (auto vFirst = At(m_vTabToggle, 0)) {
        vFirst->Set(true, true);
    }
    if (auto vSecond = At(m_vTabToggle, 1)) {
        vSecond->Set(false, true);
    }
    GetObject()->SetActive(false);
}

bool JQ_GuildSettingMgrCtrl::HasAuthority(JQ_GuildAuthorityType eType) const
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // A type past the end of the list counts as not permitted.
    return iIndex < m_vAuthority.size() && m_vAuthority[iIndex] == JQ_AuthorityType::Possible;
}
