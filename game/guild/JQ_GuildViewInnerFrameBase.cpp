#include "game/guild/JQ_GuildViewInnerFrameBase.h"

#include "engine/core/Log.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"

ENGINE_DESCRIBE(JQ_GuildViewInnerFrameBase)
ENGINE_DESCRIBE(JQ_GuildBattleInnerFrame)

void JQ_GuildViewInnerFrameBase::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    NotBuilt();
}

void JQ_GuildBattleInnerFrame::OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    NotBuilt();
}
