#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One item grade; its id is the grade + 1.
class JQ_ItemGradeData : public JQ_ChartData {};
