#include "game/api/core/JQ_AccountCtrl.h"

#include "engine/core/Log.h"

engine::DateTime JQ_AccountCtrl::GetServerDateNow()
{
    NotBuilt();
    return engine::DateTime::MinValue();
}
