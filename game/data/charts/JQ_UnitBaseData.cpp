#include "game/data/charts/JQ_UnitBaseData.h"

#include "engine/core/Log.h"

std::string JQ_UnitBaseData::a_strModel() const
{
    NotBuilt();
    return {};
}
