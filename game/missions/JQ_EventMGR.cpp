#include "game/missions/JQ_EventMGR.h"

#include "engine/core/Log.h"
#include "game/missions/JQ_EventDB.h"

ENGINE_DESCRIBE(JQ_EventMGR)

Ref<JQ_EventMGR> JQ_EventMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

std::vector<Shared<JQ_EventDB>> JQ_EventMGR::GetEventData(JQ_EventType eType)
{
    NotBuilt();
    return {};
}
