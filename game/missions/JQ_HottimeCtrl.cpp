#include "game/missions/JQ_HottimeCtrl.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/missions/JQ_HotTimeType.h"

ENGINE_DESCRIBE(JQ_HottimeCtrl)

JQ_HotTimeType JQ_HottimeCtrl::a_eHotTimeType() const
{
    NotBuilt();
    return JQ_HotTimeType::Stage;
}

void JQ_HottimeCtrl::ResetEvent(JQ_StageType eType, bool bStageUI)
{
    NotBuilt();
}
