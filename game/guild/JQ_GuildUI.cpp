#include "game/guild/JQ_GuildUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GuildUI)

void JQ_GuildUI::OnNewChattingMsgNotify()
{
    NotBuilt();
}

void JQ_GuildUI::OnChangeGroupAck() {}

void JQ_GuildUI::HideMenu(bool bActive)
{
    NotBuilt();
}
