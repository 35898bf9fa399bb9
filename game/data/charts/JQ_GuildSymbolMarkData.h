#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One mark of guild symbols.
class JQ_GuildSymbolMarkData : public JQ_ChartData {
public:
    const std::string& a_strMarkSpriteName() const;
};
