#include "game/inventory/JQ_MixItemCtrl.h"

ENGINE_DESCRIBE(JQ_MixItemCtrl)
