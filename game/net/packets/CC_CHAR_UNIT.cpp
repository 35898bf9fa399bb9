#include "game/net/packets/CC_CHAR_UNIT.h"

ENGINE_DESCRIBE(CC_CHAR_UNIT, FIELD(m_vDATA), FIELD(m_lUnitID), FIELD(m_bAuto))
