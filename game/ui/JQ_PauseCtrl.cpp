/*
 * Describes the pause switches and takes the registry key from the object.
 */
#include "game/ui/JQ_PauseCtrl.h"

ENGINE_DESCRIBE(JQ_PauseCtrl, FIELD(m_bPauseOnNetwork), FIELD(m_bPauseOnSingle), FIELD(m_bUseOnNetwork),
                FIELD(m_bUseOnSingle))

int JQ_PauseCtrl::GetPauseID()
{
    return GetObject()->InstanceId();
}
