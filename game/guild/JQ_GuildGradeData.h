#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild grade.
class JQ_GuildGradeData : public JQ_ChartData {};
