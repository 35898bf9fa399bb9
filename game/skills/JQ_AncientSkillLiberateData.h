#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One ancient-force liberation step.
class JQ_AncientSkillLiberateData : public JQ_ChartData {};
