#pragma once

#include "game/data/charts/JQ_ChartData.h"

// The row behind a skill of a character or a monster.
class JQ_SkillBaseData : public JQ_ChartData {};
