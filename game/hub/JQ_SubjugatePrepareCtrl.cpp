#include "game/hub/JQ_SubjugatePrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SubjugatePrepareCtrl, METHOD(OnStartSubjugate))

void JQ_SubjugatePrepareCtrl::OnStartSubjugate()
{
    NotBuilt();
}
