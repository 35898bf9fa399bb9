#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/guild/JQ_GuildPopupTabView.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildUserDATA;

// The request tab of the guild setting popup: the join requests sent to the guild.
class JQ_GuildRequestFrame : public JQ_GuildPopupTabView {
    ENGINE_CLASS(JQ_GuildRequestFrame, JQ_GuildPopupTabView)
public:
    static constexpr const char* m_strGuildSignupUserItem = "Prefabs/UI/Guild/ui_guild_playerlist_item";

    void ResetTabView(Ref<engine::Object> vParent) override;
    // The reply of the request load, each player with level and class filled in.
    void DoGuildManagement(std::vector<Shared<JQ_GuildUserDATA>> vUSERs);

private:
    void ClearList();
    engine::Routine LoadRequests(int iGuildNo);

    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // The line the tab shows when no player asks to join.
    Ref<engine::Object> m_vEmptyNote;
};
