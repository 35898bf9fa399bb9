#include "game/pvp/JQ_ArenaPrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ArenaPrepareCtrl)

void JQ_ArenaPrepareCtrl::InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vClose)
{
    NotBuilt();
}

void JQ_ArenaPrepareCtrl::OnClose()
{
    NotBuilt();
}

engine::Routine JQ_ArenaPrepareCtrl::ArenaPayment()
{
    NotBuilt();
    co_return;
}
