#include "game/hub/JQ_SuppressResultCtrl.h"

ENGINE_DESCRIBE(JQ_SuppressResultCtrl)
