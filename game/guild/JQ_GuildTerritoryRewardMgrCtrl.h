/*
 * Declares a reward window that has two forms and remembers which one it is in. ResetCTRL is the
 * full refresh; the enumerators serve as indices into the label, group and notice lists, so their
 * values must match the order in which the layout fills those lists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

class JQ_GuildPersonalRankNoticeItemCtrl;

// The weekly reward window: the territory rewards from the war tab, the personal
// ranking rewards from the management frame.
class JQ_GuildTerritoryRewardMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTerritoryRewardMgrCtrl, JQ_SimpleComp)
public:
    enum class JQ_InnerFrameType : std::uint8_t { Battle = 0, management = 1 };
    enum class JQ_GuildRankRewardLabel : std::uint8_t {
        rank1_value = 0,
        rank2_value = 1,
        rank3_value = 2,
        rank4_value = 3,
        info = 4
    };
    enum class JQ_PersonalRankRewardNotice : std::uint8_t { Notice001 = 0, Notice002 = 1, Notice003 = 2 };

    void ResetCTRL();
    void ResetGroup();
    void ResetTerriRewardLabel();
    void ResetPersonalRankingRewardNotice();

    JQ_InnerFrameType a_eCurrFrame() const { return m_eCurrFrame; }

private:
    Ref<engine::Label> GetLabel(JQ_GuildRankRewardLabel eLabel) const;

    // Stays at Battle until ResetGroup finds the guild view on the management frame.
    JQ_InnerFrameType m_eCurrFrame = JQ_InnerFrameType::Battle;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<engine::Localize> m_vTITLE;
    // One label per row of the guild bonus table; with differing counts they are left alone.
    std::vector<Ref<engine::Label>> m_vCutLines;
    std::vector<Ref<engine::Object>> m_vGroupByInnerFrame;
    std::vector<Ref<JQ_GuildPersonalRankNoticeItemCtrl>> m_vPersonalRankRewardNotice;
    // Indexed like JQ_InnerFrameType: 0 is the territory title, 1 the personal one.
    std::array<std::string, 2> m_TitleKEYs{"text_key_ui_guild_territory_weekly_reward",
                                           "text_key_ui_personal_weekly_reward"};
};
