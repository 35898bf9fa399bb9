#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_AuthorityType.h"
#include "game/guild/JQ_GuildAuthorityType.h"

namespace engine {
class Toggle;
} // namespace engine

class JQ_GuildPopupTabView;

// The guild setting popup: a setting tab and a request tab, with what the player's
// position may do handed over by the management frame that opens it.
class JQ_GuildSettingMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildSettingMgrCtrl, JQ_SimpleComp)
public:
    enum class JQ_SettingVIewType : std::uint8_t { Setting = 0, Request = 1, Count = 2 };
    // Indexed by JQ_GuildAuthorityType.
    using AuthorityList =
        std::array<JQ_AuthorityType, static_cast<std::size_t>(JQ_GuildAuthorityType::Count)>;

    // canDestroy: the guild has fewer than two members.
    void ResetCTRL(bool canDestroy, AuthorityList vAuthority);
    // Bound to the tab toggles.
    void OnTabChagne(Ref<JQ_GuildPopupTabView> vView);
    // The close button.
    void DoClose();

    bool HasAuthority(JQ_GuildAuthorityType eType) const;
    const AuthorityList& a_vAuthority() const { return m_vAuthority; }
    bool a_CanDestroy() const { return m_CanDestroy; }
    const Ref<JQ_GuildPopupTabView>& a_vCurrentTabView() const { return m_vCurrentTabView; }

private:
    AuthorityList m_vAuthority{};
    bool m_CanDestroy = false;
    Ref<JQ_GuildPopupTabView> m_vCurrentTabView;
    // [0] the setting tab, [1] the request tab.
    std::vector<Ref<JQ_GuildPopupTabView>> m_vPopupTabView;
    JQ_SettingVIewType m_eFirstView = JQ_SettingVIewType::Setting;
    std::vector<Ref<engine::Toggle>> m_vTabToggle;
};
