#include "game/hub/JQ_StageCtrl.h"

#include "engine/core/Log.h"
#include "game/foundation/JQ_SceneLoader.h"

ENGINE_DESCRIBE(JQ_StageCtrl, FIELD(m_vLoader), FIELD(m_iStageID), METHOD(LoadScene))

void JQ_StageCtrl::LoadScene()
{
    NotBuilt();
}
