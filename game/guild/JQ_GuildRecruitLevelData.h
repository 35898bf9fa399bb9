#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One recruit level of guilds.
class JQ_GuildRecruitLevelData : public JQ_ChartData {};
