#include "game/social/JQ_TotalRankingCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_TotalRankingCtrl)

void JQ_TotalRankingCtrl::InitRanking()
{
    NotBuilt();
}

void JQ_TotalRankingCtrl::TryResetGuildRanking()
{
    NotBuilt();
}
