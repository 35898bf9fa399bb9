#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One ancient-force skill group.
class JQ_AncientSkillGroupData : public JQ_ChartData {};
