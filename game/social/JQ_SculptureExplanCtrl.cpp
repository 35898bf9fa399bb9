#include "game/social/JQ_SculptureExplanCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SculptureExplanCtrl)

void JQ_SculptureExplanCtrl::ResetSculptureExplan(Shared<Callback> vApplyBuffDelegate)
{
    NotBuilt();
}
