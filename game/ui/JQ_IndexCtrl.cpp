#include "game/ui/JQ_IndexCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_IndexCtrl)

int JQ_IndexCtrl::a_iIndex() const
{
    NotBuilt();
    return 0;
}
