#include "game/ui/JQ_DirectValueCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DirectValueCtrl)

void JQ_DirectValueCtrl::ResetValues(Shared<JQ_DirectValueData> vData)
{
    NotBuilt();
}

void JQ_DirectValueCtrl::a_eDirectType(JQ_DirectShowType eType)
{
    NotBuilt();
}
