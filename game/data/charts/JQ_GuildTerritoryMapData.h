#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One territory map.
class JQ_GuildTerritoryMapData : public JQ_ChartData {};
