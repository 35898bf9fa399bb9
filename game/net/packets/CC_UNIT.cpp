#include "game/net/packets/CC_UNIT.h"

ENGINE_DESCRIBE(CC_UNIT, FIELD(m_vDATA), FIELD(m_fBaseX), FIELD(m_fBaseY), FIELD(m_fBaseZ),
                FIELD(m_fSpawnDELAY), FIELD(m_iSpawnID))
