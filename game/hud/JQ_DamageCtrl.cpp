#include "game/hud/JQ_DamageCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DamageCtrl)

void JQ_DamageCtrl::ResetDamage(JQ_DamageType eType, int iDamage)
{
    NotBuilt();
}

void JQ_DamageCtrl::ResetElementDamage(JQ_ElementType eType, int iDamage)
{
    NotBuilt();
}

void JQ_DamageCtrl::Exec()
{
    NotBuilt();
}
