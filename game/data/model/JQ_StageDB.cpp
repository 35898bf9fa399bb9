#include "game/data/model/JQ_StageDB.h"

#include "engine/core/Log.h"

engine::DateTime JQ_StageDB::a_timeLastClear() const
{
    NotBuilt();
    return engine::DateTime::MinValue();
}
