#include "game/hub/JQ_CharacterUI.h"

ENGINE_DESCRIBE(JQ_CharacterUI)
