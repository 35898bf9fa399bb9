#include "game/hub/JQ_StagePrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_StagePrepareCtrl)

Ref<JQ_SuppressResultCtrl> JQ_StagePrepareCtrl::a_vSuppressResult() const
{
    NotBuilt();
    return nullptr;
}
