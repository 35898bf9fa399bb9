#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildUserDATA;

// The popup of the management frame listing friends who can be invited.
class JQ_GuildInviteMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildInviteMgrCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strInviteFirendITEM = "Prefabs/UI/Guild/ui_guild_playerlist_item";

    // Loads the friends again; the management frame calls it after showing the popup.
    void ResetCTRL();
    // Replies: the friends (none when nobody can be invited), and a row's sent invitation.
    void OnUserResponse(std::vector<Shared<JQ_GuildUserDATA>> vUSERs);
    void OnFriendInviteResult();

private:
    // Lays the rows out once the invited row has gone; an emptied list says that
    // nobody is left to invite.
    engine::Routine ShowRowsLeft();

    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // The line the list shows when it holds nobody to invite.
    Ref<engine::Object> m_vEmptyNote;
};
