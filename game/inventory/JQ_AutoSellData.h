#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One auto-sell condition row.
class JQ_AutoSellData : public JQ_ChartData {};
