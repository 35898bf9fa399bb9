#include "game/guild/JQ_GuildUI.h"

#include "engine/core/Log.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"

ENGINE_DESCRIBE(JQ_GuildUI, METHOD(InitView))

void JQ_GuildUI::OnNewChattingMsgNotify()
{
    NotBuilt();
}

void JQ_GuildUI::OnChangeGroupAck() {}

void JQ_GuildUI::HideMenu(bool bActive)
{
    NotBuilt();
}

Ref<JQ_GuildBaseView> JQ_GuildUI::a_vCurrView() const
{
    NotBuilt();
    return nullptr;
}

void JQ_GuildUI::InitView(JQ_GuildInnerFrameKind eInnerFrame)
{
    NotBuilt();
}
