#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild tier.
class JQ_GuildTierData : public JQ_ChartData {};
