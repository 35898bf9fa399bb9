#include "game/missions/JQ_EventDB.h"

#include "engine/core/Log.h"

bool JQ_EventDB::IsEvent()
{
    NotBuilt();
    return false;
}

int JQ_EventDB::a_iValue() const
{
    NotBuilt();
    return 0;
}
