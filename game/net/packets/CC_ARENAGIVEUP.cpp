#include "game/net/packets/CC_ARENAGIVEUP.h"

ENGINE_DESCRIBE(CC_ARENAGIVEUP, FIELD(m_lUnitID))
