#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One chemistry grade.
class JQ_ChemiGradeData : public JQ_ChartData {};
