#pragma once

#include "game/data/charts/JQ_ChartData.h"

// The basic territory settings.
class JQ_GuildTerritoryBasicData : public JQ_ChartData {};
