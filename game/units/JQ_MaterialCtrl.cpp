#include "game/units/JQ_MaterialCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MaterialCtrl)

void JQ_MaterialCtrl::ResetMaterials(int iSetID)
{
    NotBuilt();
}

void JQ_MaterialCtrl::Backup()
{
    NotBuilt();
}

void JQ_MaterialCtrl::Restore()
{
    NotBuilt();
}
