#include "game/data/model/JQ_StageDB.h"

#include "engine/core/Log.h"

engine::DateTime JQ_StageDB::a_timeLastClear() const
{
    NotBuilt();
    return engine::DateTime::MinValue();
}

JQ_StageResult JQ_StageDB::a_eResult() const
{
    NotBuilt();
    return JQ_StageResult::None;
}

Shared<JQ_StageData> JQ_StageDB::a_vStageData() const
{
    NotBuilt();
    return nullptr;
}
