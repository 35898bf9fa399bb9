#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One AI step of a stage.
class JQ_AIData : public JQ_ChartData {};
