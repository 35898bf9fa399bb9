#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_GuildListDATA;
class JQ_GuildPlunderRankData;

// One guild of the daily plunder ranking in the guild war results.
class JQ_PlunderResultItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_PlunderResultItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<JQ_GuildPlunderRankData> vDATA);
    // The row's button: the guild's information, in the hub only.
    void OnGuildDetailInfo();
    void OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vSearchGuildDATA);

    const Shared<JQ_GuildPlunderRankData>& a_vDATA() const { return m_vDATA; }

private:
    void ResetRank();
    void ResetSymbol();
    void ResetInfoLabels();
    void ResetDemoteCount();

    Shared<JQ_GuildPlunderRankData> m_vDATA;
    Ref<engine::Sprite> m_vRankTop3Icon;
    Ref<engine::Label> m_vRankLessThan3Label;
    // [0] the mark, [1] the frame.
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    Ref<engine::Label> m_vGuildLevel;
    Ref<engine::Label> m_vGuildName;
    Ref<engine::Label> m_vDailyPlunderPoint;
    Ref<engine::Object> m_vTop1RewardIcon;
    Ref<engine::Label> m_vTop1RewardValue;
    std::vector<Ref<engine::Object>> m_vDemoteCount;
};
