#include "game/stage/JQ_CutsceneCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_CutsceneCtrl)

void JQ_CutsceneCtrl::ResetUseAnimEvent(bool bUseAnimEvent)
{
    NotBuilt();
}
