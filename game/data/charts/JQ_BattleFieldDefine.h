#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One battlefield definition.
class JQ_BattleFieldDefine : public JQ_ChartData {};
