#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One weekly territory reward.
class JQ_GuildTerritoryRewardData : public JQ_ChartData {};
