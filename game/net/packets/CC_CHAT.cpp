#include "game/net/packets/CC_CHAT.h"

ENGINE_DESCRIBE(CC_CHAT, FIELD(m_eTYPE), FIELD(m_iGameGroupID), FIELD(m_lUnitID), FIELD(m_eShowType),
                FIELD(m_eShowKind), FIELD(m_strNAME), FIELD(m_strMSG))
