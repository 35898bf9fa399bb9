#include "game/missions/JQ_MissionInfoCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MissionInfoCtrl)

void JQ_MissionInfoCtrl::ResetINFO(JQ_MissionType eType)
{
    NotBuilt();
}

void JQ_MissionInfoCtrl::ResetChallengeINFO()
{
    NotBuilt();
}

void JQ_MissionInfoCtrl::ResetAttendINFO()
{
    NotBuilt();
}

bool JQ_MissionInfoCtrl::OnCheckBackButton()
{
    NotBuilt();
    return false;
}
