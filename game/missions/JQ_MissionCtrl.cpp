#include "game/missions/JQ_MissionCtrl.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/missions/JQ_MissionBase.h"

ENGINE_DESCRIBE(JQ_MissionCtrl)

void JQ_MissionCtrl::ResetMISSION(Shared<JQ_MissionBase> vMission)
{
    m_vMission = std::move(vMission);
    NotBuilt();
}

void JQ_MissionCtrl::OnAPI_MISSION_GETREWARD_COMPLETE(Shared<JQ_MissionBase> vMission)
{
    NotBuilt();
}

void JQ_MissionCtrl::GetRewardResultMessageBox()
{
    NotBuilt();
}

void JQ_MissionCtrl::ResetUI()
{
    NotBuilt();
}
