#include "game/stage/JQ_MessageCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MessageCtrl)
