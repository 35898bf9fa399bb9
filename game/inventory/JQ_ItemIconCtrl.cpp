#include "game/inventory/JQ_ItemIconCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ItemIconCtrl)
