#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One way a guild gains experience.
class JQ_GuildExpMethodData : public JQ_ChartData {};
