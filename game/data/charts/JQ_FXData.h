#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One effect row.
class JQ_FXData : public JQ_ChartData {};
