#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One boost.
class JQ_BoostData : public JQ_ChartData {};
