/*
 * Describes the fields of CC_UNIT_DATA in the order that Fields visits them; a new field belongs
 * in both lists.
 */
#include "game/net/packets/CC_UNIT_DATA.h"

ENGINE_DESCRIBE(CC_UNIT_DATA, FIELD(m_fPosX), FIELD(m_fPosY), FIELD(m_fPosZ), FIELD(m_fRotX), FIELD(m_fRotY),
                FIELD(m_fRotZ), FIELD(m_lEXP), FIELD(m_iHP), FIELD(m_iAI), FIELD(m_btTargetTYPE),
                FIELD(m_lTargetID), FIELD(m_iSKILL), FIELD(m_iSEED), FIELD(m_iRevival),
                FIELD(m_fOverforceRate), FIELD(m_fRevivalRemain), FIELD(m_lHostID))
