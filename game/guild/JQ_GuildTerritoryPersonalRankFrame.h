#pragma once

#include <string>
#include <vector>

#include "game/guild/JQ_GuildPopupTabView.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildTerriRankMemberData;

// The personal ranking tab of the war state popup: the player's guild members by
// their points in the popup's territory.
class JQ_GuildTerritoryPersonalRankFrame : public JQ_GuildPopupTabView {
    ENGINE_CLASS(JQ_GuildTerritoryPersonalRankFrame, JQ_GuildPopupTabView)
public:
    static constexpr int kListDepth = 126;

    void ResetTabView(Ref<engine::Object> vParent) override;
    void OnMemberRankingRepsonse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs);
    void DoEntryList(const std::vector<Shared<JQ_GuildTerriRankMemberData>>& vDATAs);
    void DoClearList();

private:
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    std::string m_strGuildSignupUserItem = "Prefabs/UI/Guild/ui_guild_member_item";
};
