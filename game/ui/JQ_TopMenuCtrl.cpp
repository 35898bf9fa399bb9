#include "game/ui/JQ_TopMenuCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_TopMenuCtrl)

Ref<engine::Object> JQ_TopMenuCtrl::GetMailTransform()
{
    NotBuilt();
    return nullptr;
}
