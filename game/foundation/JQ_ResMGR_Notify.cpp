// Local notifications and application pause.

#include "engine/core/Log.h"
#include "game/foundation/JQ_ResMGR.h"

void JQ_ResMGR::SetLocalNotification()
{
    NotBuilt();
}

void JQ_ResMGR::OnPause(bool bPaused)
{
    NotBuilt();
}
