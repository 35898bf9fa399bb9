#include "game/pvp/JQ_KickVoteCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_KickVoteCtrl)

void JQ_KickVoteCtrl::ResetUI()
{
    NotBuilt();
}

void JQ_KickVoteCtrl::Init(std::string strName)
{
    NotBuilt();
}

void JQ_KickVoteCtrl::OnClickButton(Ref<JQ_IndexCtrl> vCtrl)
{
    NotBuilt();
}
