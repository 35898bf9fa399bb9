#include "game/hub/JQ_ContentsMoveItemCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ContentsMoveItemCtrl)

void JQ_ContentsMoveItemCtrl::ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vObj)
{
    NotBuilt();
}
