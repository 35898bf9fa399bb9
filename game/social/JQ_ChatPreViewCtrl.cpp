#include "game/social/JQ_ChatPreViewCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChatPreViewCtrl)

void JQ_ChatPreViewCtrl::Receive_CHAT(Shared<JQ_ChatInfo> vChat)
{
    NotBuilt();
}

void JQ_ChatPreViewCtrl::UpdatePlunderShortCut()
{
    NotBuilt();
}

void JQ_ChatPreViewCtrl::OnPlunderOutline(bool bActive)
{
    NotBuilt();
}
