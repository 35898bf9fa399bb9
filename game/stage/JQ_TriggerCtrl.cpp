#include "game/stage/JQ_TriggerCtrl.h"

ENGINE_DESCRIBE(JQ_TriggerCtrl)
