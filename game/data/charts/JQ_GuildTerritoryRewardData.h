#pragma once

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_WeeklyRewardType.h"

// A guild's weekly territory reward; the row at position rank - 1 pays that rank.
class JQ_GuildTerritoryRewardData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iCutLine() const { return m_iCutLine; }
    JQ_WeeklyRewardType a_eRewardType() const { return m_eRewardType; }
    float a_fRewardGold() const { return m_fRewardGold; }
    float a_fRewardFame() const { return m_fRewardFame; }

private:
    int m_iCutLine = 0;
    JQ_WeeklyRewardType m_eRewardType = JQ_WeeklyRewardType::Gold;
    float m_fRewardGold = 0.0f;
    float m_fRewardFame = 0.0f;
};
