#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One guild skill.
class JQ_GuildSkillData : public JQ_ChartData {};
