#include "game/hub/JQ_ContinuityExploreResultCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ContinuityExploreResultCtrl)

void JQ_ContinuityExploreResultCtrl::ShowContentsLabel()
{
    NotBuilt();
}
