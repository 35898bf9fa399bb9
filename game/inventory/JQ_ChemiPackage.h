#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One chemistry package.
class JQ_ChemiPackage : public JQ_ChartData {};
