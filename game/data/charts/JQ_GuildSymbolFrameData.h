#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One frame of guild symbols.
class JQ_GuildSymbolFrameData : public JQ_ChartData {
public:
    const std::string& a_strFrameSpriteName() const;
};
