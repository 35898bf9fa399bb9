#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Toggle;
} // namespace engine

class JQ_GuildPopupTabView;
class JQ_GuildTerritoryMapData;

// The war state popup: the personal ranking of a territory in the territory war, the
// plunder results in the plunder war.
class JQ_GuildWarStatePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildWarStatePopupCtrl, JQ_SimpleComp)
public:
    enum class JQ_StateView : std::uint8_t { personal_rank = 0, plunder_result = 1 };

    static constexpr const char* m_strTemplate = "Prefabs/UI/Guild/popup_guild_war_state";

    // A new popup on the current screen's popup layer in place of the one open there;
    // none when the screen or the template is missing.
    static Ref<JQ_GuildWarStatePopupCtrl> Open();
    // The plunder results tab alone.
    void ResetCTRL();
    // The personal ranking tab of that territory.
    void ResetCTRL(Shared<JQ_GuildTerritoryMapData> vMapDATA);
    // Bound to the tab toggles.
    void OnTabChagne(Ref<JQ_GuildPopupTabView> vTab);

    const Shared<JQ_GuildTerritoryMapData>& a_vMapDATA() const { return m_vMapDATA; }
    const Ref<JQ_GuildPopupTabView>& a_vCurrentTabView() const { return m_vCurrentTabView; }

private:
    void ShowTabs(JQ_StateView eShown);

    Shared<JQ_GuildTerritoryMapData> m_vMapDATA;
    Ref<JQ_GuildPopupTabView> m_vCurrentTabView;
    std::vector<Ref<JQ_GuildPopupTabView>> m_vPopupTabView;
    std::vector<Ref<engine::Toggle>> m_vTabToggle;
};
