#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One guild tier step: its name, the level inside the tier and the honour it needs.
class JQ_GuildTierData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    const std::string& a_strTierKEY() const { return m_strTierKEY; }
    int a_iLevel() const { return m_iLevel; }
    int a_iHonor() const { return m_iHonor; }

private:
    std::string m_strTierKEY;
    int m_iLevel = 0;
    int m_iHonor = 0;
};
