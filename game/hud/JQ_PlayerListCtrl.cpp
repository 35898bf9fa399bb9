#include "game/hud/JQ_PlayerListCtrl.h"

#include "engine/core/Log.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_PlayerListCtrl)

void JQ_PlayerListCtrl::CalcRevivalTimer()
{
    NotBuilt();
}

bool JQ_PlayerListCtrl::Notify(JQ_NotifyType eNotify, std::int64_t lUnitID)
{
    NotBuilt();
    return false;
}

void JQ_PlayerListCtrl::UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}
