#include "game/hub/JQ_ChannelChangeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChannelChangeCtrl)
