#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One plunder reward.
class JQ_GuildPlunderRewardData : public JQ_ChartData {};
