#include "game/hub/JQ_StageCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_StageCtrl, METHOD(LoadScene))

void JQ_StageCtrl::LoadScene()
{
    NotBuilt();
}
