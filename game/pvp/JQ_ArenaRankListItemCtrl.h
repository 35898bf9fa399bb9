#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_ArenaRankITEMINFO;

// One row of the arena's rank lists: medal or rank number, class emblem, level,
// nickname, points and record. A touch asks for the character's details.
class JQ_ArenaRankListItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaRankListItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_AreanRankLabels : std::uint8_t { Rank = 0, NickName = 1, Score = 2, Level = 3, Count = 4 };
    enum class JQ_RankingShowType : std::uint8_t { Top3_over = 0, Top3_under = 1 };

    void ResetITEM(Shared<JQ_ArenaRankITEMINFO> vInfoDATA);
    void OnClickDetailInfo();
    Ref<engine::Label> GetLabel(JQ_AreanRankLabels eLabel) const;

    const Shared<JQ_ArenaRankITEMINFO>& a_vInfoDATA() const { return m_vInfoDATA; }
    bool isDetailShow() const { return m_isDetailShow; }
    void isDetailShow(bool bShow) { m_isDetailShow = bShow; }
    std::string nickname() const;

private:
    Shared<JQ_ArenaRankITEMINFO> m_vInfoDATA;
    bool m_isDetailShow = false;
    std::vector<Ref<engine::Label>> m_vItemLabels;
    std::vector<Ref<engine::Object>> m_vItemClassIcons;
    std::vector<Ref<engine::Object>> m_vRankingShowType;
};
