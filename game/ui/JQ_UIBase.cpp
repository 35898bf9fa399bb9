#include "game/ui/JQ_UIBase.h"

#include "engine/core/Log.h"

bool JQ_UIBase::a_bCanUseNET()
{
    NotBuilt();
    return false;
}
