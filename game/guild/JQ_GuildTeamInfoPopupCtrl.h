#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_GuildPlunderDailyRankData;

// The information popup of a Bronze league team: the guilds of one team.
class JQ_GuildTeamInfoPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTeamInfoPopupCtrl, JQ_SimpleComp)
public:
    enum class JQ_Label : std::uint8_t { title = 0, count = 1 };
    // The object and sprite arrays have no named positions yet.
    enum class JQ_Object : std::uint8_t {};
    enum class JQ_Sprite : std::uint8_t {};
    static constexpr const char* m_strListItem = "Prefabs/UI/Guild/ui_guild_list_item";

    // Shows the popup with that team's guilds; iTeam is the number shown.
    void Activate(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vList, int iTeam);
    void ClearList();
    void CreateList(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vList);
    void ResetScrollView();

    Ref<engine::Label> GetLabel(JQ_Label eLabel) const;
    Ref<engine::Object> GetObject(JQ_Object eObject) const;
    Ref<engine::Sprite> GetSprite(JQ_Sprite eSprite) const;
    using engine::Component::GetObject;

private:
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Object>> m_vObject;
    std::vector<Ref<engine::Sprite>> m_vSprite;
};
