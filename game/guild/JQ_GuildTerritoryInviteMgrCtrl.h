#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildMemberItemCtrl;

// The territory invitation list: the guild members a party slot can take.
class JQ_GuildTerritoryInviteMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTerritoryInviteMgrCtrl, JQ_SimpleComp)
public:
    // Lists the members for that slot; the slot item itself is not used.
    void ResetCTRL(Ref<JQ_GuildMemberItemCtrl> vSlotItem, int iSlotIndex);

private:
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // The line the list shows when no other member is left to take the slot.
    Ref<engine::Object> m_vEmptyNote;
    std::string m_strInviteMemberITEM = "Prefabs/UI/Guild/ui_guild_member_item";
};
