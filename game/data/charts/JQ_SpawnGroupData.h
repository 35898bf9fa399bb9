#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One spawn group of a stage.
class JQ_SpawnGroupData : public JQ_ChartData {};
