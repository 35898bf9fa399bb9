/*
 * Lets the base class finish creation, then switches this component off.
 */
#include "game/units/JQ_SimpleUnit.h"

ENGINE_DESCRIBE(JQ_SimpleUnit)

void JQ_SimpleUnit::OnCreate()
{
    JQ_UnitBase::OnCreate();
    SetEnabled(false);
}
