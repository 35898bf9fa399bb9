#include "game/skills/JQ_AncientForcePopupCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AncientForcePopupCtrl)

void JQ_AncientForcePopupCtrl::ResetCTRL(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}
