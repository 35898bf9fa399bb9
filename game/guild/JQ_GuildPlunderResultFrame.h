#pragma once

#include <vector>

#include "game/guild/JQ_GuildPopupTabView.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildPlunderDailyRankData;

// The plunder result tab of the war state popup: today's plunder ranking of all guilds.
class JQ_GuildPlunderResultFrame : public JQ_GuildPopupTabView {
    ENGINE_CLASS(JQ_GuildPlunderResultFrame, JQ_GuildPopupTabView)
public:
    void ResetTabView(Ref<engine::Object> vParent) override;
    void OnPlunderDailyRank(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs, int iMapID);

private:
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};
