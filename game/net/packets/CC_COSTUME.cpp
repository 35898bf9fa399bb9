/*
 * Describes the fields of CC_COSTUME in the same order that Fields visits them.
 */
#include "game/net/packets/CC_COSTUME.h"

ENGINE_DESCRIBE(CC_COSTUME, FIELD(m_lGUID), FIELD(m_iCosutmeID), FIELD(m_iUpgrade), FIELD(m_btGrade),
                FIELD(m_btElementType), FIELD(m_iSTATs), FIELD(m_iPARTs), FIELD(usePART), FIELD(useSTAT),
                FIELD(isEquip))
