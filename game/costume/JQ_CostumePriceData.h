#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One costume price row.
class JQ_CostumePriceData : public JQ_ChartData {};
