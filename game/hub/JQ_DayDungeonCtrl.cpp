#include "game/hub/JQ_DayDungeonCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DayDungeonCtrl, METHOD(Tutorial_startDaily))

void JQ_DayDungeonCtrl::Tutorial_startDaily()
{
    NotBuilt();
}
