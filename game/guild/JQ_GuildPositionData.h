#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild position.
class JQ_GuildPositionData : public JQ_ChartData {};
