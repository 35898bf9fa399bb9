#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One inventory size level.
class JQ_InvenLevelData : public JQ_ChartData {};
