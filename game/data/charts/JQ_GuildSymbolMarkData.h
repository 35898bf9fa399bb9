#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One mark of guild symbols.
class JQ_GuildSymbolMarkData : public JQ_ChartData {};
