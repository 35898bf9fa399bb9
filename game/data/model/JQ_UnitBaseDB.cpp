#include "game/data/model/JQ_UnitBaseDB.h"

#include "engine/core/Log.h"

std::string JQ_UnitBaseDB::a_strModel() const
{
    NotBuilt();
    return {};
}
