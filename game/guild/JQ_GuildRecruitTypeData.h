#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One recruit type of guilds.
class JQ_GuildRecruitTypeData : public JQ_ChartData {};
