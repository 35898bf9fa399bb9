#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_BattleFieldTeamGaugeCtrl)

float JQ_BattleFieldTeamGaugeCtrl::a_fPercent() const
{
    NotBuilt();
    return 0.0f;
}

void JQ_BattleFieldTeamGaugeCtrl::Init()
{
    NotBuilt();
}

void JQ_BattleFieldTeamGaugeCtrl::ResetTeamKillCount(std::uint8_t btTeam, bool bKill)
{
    NotBuilt();
}
