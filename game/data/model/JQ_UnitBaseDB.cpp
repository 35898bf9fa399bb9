#include "game/data/model/JQ_UnitBaseDB.h"

#include "engine/core/Log.h"

std::string JQ_UnitBaseDB::a_strModel() const
{
    NotBuilt();
    return {};
}

int JQ_UnitBaseDB::a_iLevel() const
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_UnitBaseDB::a_lLevelEXP() const
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_UnitBaseDB::a_lMaxEXP() const
{
    NotBuilt();
    return 0;
}
