#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One recruit region a guild may name.
class JQ_GuildRecruitRegionData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    const std::string& a_strRegionNameKEY() const { return m_strRegionNameKEY; }

private:
    std::string m_strRegionNameKEY;
};
