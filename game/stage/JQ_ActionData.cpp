#include "game/stage/JQ_ActionData.h"

#include "engine/core/Log.h"

JQ_ActionType JQ_ActionData::a_eType() const
{
    NotBuilt();
    return JQ_ActionType::none;
}

std::vector<int> JQ_ActionData::a_vParam() const
{
    NotBuilt();
    return {};
}
