#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One colour of guild symbols.
class JQ_GuildSymbolColorData : public JQ_ChartData {};
