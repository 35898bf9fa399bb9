#pragma once

#include "game/data/charts/JQ_ChartData.h"

// The basic guild settings.
class JQ_GuildBasicData : public JQ_ChartData {};
