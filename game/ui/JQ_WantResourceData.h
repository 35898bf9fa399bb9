#pragma once

#include "game/data/charts/JQ_ChartData.h"

// Where one resource can be got.
class JQ_WantResourceData : public JQ_ChartData {};
