/*
 * Runs the parent's creation step and then disables the simple component or manager, so a subclass
 * comes back from this OnCreate disabled.
 */
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_Managers.h"

void JQ_SimpleComp::OnCreate()
{
    JQ_CompBase::OnCreate();
    SetEnabled(false);
}

void JQ_SimpleMGR::OnCreate()
{
    JQ_MGRBase::OnCreate();
    SetEnabled(false);
}

ENGINE_DESCRIBE(JQ_CompBase)
ENGINE_DESCRIBE(JQ_SimpleComp)
ENGINE_DESCRIBE(JQ_Component)
ENGINE_DESCRIBE(JQ_MGRBase)
ENGINE_DESCRIBE(JQ_SimpleMGR)
ENGINE_DESCRIBE(JQ_Manager)
