#include "game/hub/JQ_SubjugatePlayerListCtrl.h"

#include "engine/core/Log.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_SubjugatePlayerListCtrl)

void JQ_SubjugatePlayerListCtrl::CalcRevivalTimer()
{
    NotBuilt();
}

bool JQ_SubjugatePlayerListCtrl::Notify(JQ_NotifyType eNotify, std::int64_t lUnitID)
{
    NotBuilt();
    return false;
}

void JQ_SubjugatePlayerListCtrl::UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}

void JQ_SubjugatePlayerListCtrl::ResetSubjugatePlayerList()
{
    NotBuilt();
}
