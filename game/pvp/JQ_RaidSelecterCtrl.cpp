#include "game/pvp/JQ_RaidSelecterCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RaidSelecterCtrl)
