#include "game/missions/JQ_MissionMGR.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MissionMGR)

Ref<JQ_MissionMGR> JQ_MissionMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

void JQ_MissionMGR::CheckCompleteArchive()
{
    NotBuilt();
}
