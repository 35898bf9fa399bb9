/*
 * Describes m_bDeleted, which CC_ACTION, CC_TRIGGER and CC_UNIT visit before their own fields.
 */
#include "game/net/packets/CC_OBJACTION.h"

ENGINE_DESCRIBE(CC_OBJACTION, FIELD(m_bDeleted))
