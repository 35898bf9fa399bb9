#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One recruit region of guilds.
class JQ_GuildRecruitRegionData : public JQ_ChartData {};
