#include "game/pvp/JQ_ArenaPrepareCtrl.h"

ENGINE_DESCRIBE(JQ_ArenaPrepareCtrl)
