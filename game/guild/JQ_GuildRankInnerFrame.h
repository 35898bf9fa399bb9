#pragma once

#include <cstdint>
#include <vector>

#include "game/guild/JQ_GuildViewInnerFrameBase.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_GuildRankingDATA;

// The ranking frame of the member view: all guilds by honor, one server page at a time,
// under a header with the player's guild.
class JQ_GuildRankInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildRankInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    enum class JQ_RankingFrameLabel : std::uint8_t {
        GuildName = 0,
        LastWeekPersonalRank = 1,
        GuildHonor = 2,
        MyHonor = 3,
        RefreshTime = 4,
        RankingPage = 5,
        LastWeekPlunderPoint = 6,
        Count = 7,
    };
    static constexpr int kPageSize = 20;

    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;

    // The page buttons.
    void DoPrevPage();
    void DoNextPage();
    // The reply of a page load.
    void OnGuildRankingResponse(std::vector<Shared<JQ_GuildRankingDATA>> vRankDATAs, int iGuildRank,
                                int iGuildHonor, int iMyHonor, int iSecond, int iMemberCount);

    // The page shown; it moves only when the page it asked for arrives.
    int a_iCurrentPage() const { return m_iCurrentPage; }

private:
    void LoadPage(int iPage);
    void ClearList();
    Ref<engine::Label> GetLabel(JQ_RankingFrameLabel eLabel) const;

    int m_iCurrentPage = 0;
    // The page the last load asked for; it becomes current with its answer.
    int m_iRequestedPage = 0;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // [0] the mark, [1] the frame.
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    // Indexed by JQ_RankingFrameLabel.
    std::vector<Ref<engine::Label>> m_vLabels;
};
