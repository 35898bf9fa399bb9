#include "game/units/JQ_ColliderCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ColliderCtrl)

Ref<JQ_ColliderHostCtrl> JQ_ColliderCtrl::a_vColliderHost()
{
    NotBuilt();
    return nullptr;
}
