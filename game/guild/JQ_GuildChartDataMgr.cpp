#include "game/guild/JQ_GuildChartDataMgr.h"

#include "engine/core/Log.h"
