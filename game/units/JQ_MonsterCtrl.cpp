/*
 * Sends a dash to the plain move state and refuses none.
 */
#include "game/units/JQ_MonsterCtrl.h"

ENGINE_DESCRIBE(JQ_MonsterCtrl)

bool JQ_MonsterCtrl::CanDash(glm::vec3 vPOS)
{
    return true;
}

void JQ_MonsterCtrl::Dash()
{
    SetMoveState(m_iAnimMove);
}
