#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CharacterCtrl)
