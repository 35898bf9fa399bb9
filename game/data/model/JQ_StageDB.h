#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "game/data/model/JQ_StageResult.h"

class JQ_StageData;

using engine::Ref;
using engine::Shared;

// The player's record of one stage.
class JQ_StageDB {
public:
    engine::DateTime a_timeLastClear() const;
    JQ_StageResult a_eResult() const;
    Shared<JQ_StageData> a_vStageData() const;
};
