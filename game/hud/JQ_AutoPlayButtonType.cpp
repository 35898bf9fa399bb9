/*
 * Describes the button's mode field to the engine by name.
 */
#include "game/hud/JQ_AutoPlayButtonType.h"

ENGINE_DESCRIBE(JQ_AutoPlayButtonType, FIELD(m_vType))
