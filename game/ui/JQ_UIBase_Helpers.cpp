// Screen helpers and marks.

#include "engine/core/Log.h"
#include "game/ui/JQ_UIBase.h"

void JQ_UIBase::OnSyncAPICancel()
{
    NotBuilt();
}

void JQ_UIBase::ResetEquipCostume(Ref<JQ_CharacterCtrl> vCharCTRL)
{
    NotBuilt();
}

void JQ_UIBase::CalcRightTopNotify()
{
    NotBuilt();
}

void JQ_UIBase::SetNewArchiveIcon()
{
    NotBuilt();
}
