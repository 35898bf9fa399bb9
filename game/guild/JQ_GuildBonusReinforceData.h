#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild reinforce bonus.
class JQ_GuildBonusReinforceData : public JQ_ChartData {};
