#include "game/inventory/JQ_OrganizeMaterialsCtrl.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_OrganizeMaterialsCtrl)

void JQ_OrganizeMaterialsCtrl::ResetCTRL(JQ_ItemTabType eTabType, Ref<JQ_TopMenuCtrl> vTopMenu,
                                         Shared<Callback> vCloseDelegate)
{
    NotBuilt();
}
