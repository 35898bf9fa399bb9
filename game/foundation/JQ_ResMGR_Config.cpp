// The settings file.

#include "engine/core/Log.h"
#include "game/foundation/JQ_ResMGR.h"

void JQ_ResMGR::LoadLocalConfig()
{
    NotBuilt();
}
