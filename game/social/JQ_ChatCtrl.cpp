#include "game/social/JQ_ChatCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/TextInput.h"

ENGINE_DESCRIBE(JQ_ChatCtrl, FIELD(m_vChatInput), METHOD(SelectSendNormalMessage),
                METHOD(SelectSendServerMessage), METHOD(SendServerMessage), METHOD(Select_Cancel))

bool JQ_ChatCtrl::ChildPopupClose()
{
    NotBuilt();
    return false;
}

void JQ_ChatCtrl::Receive_Output_CHAT(Shared<JQ_ChatInfo> vChat)
{
    NotBuilt();
}

void JQ_ChatCtrl::ResetChannelLabel(int iGroupID)
{
    NotBuilt();
}

void JQ_ChatCtrl::ChangeChannelDeleteItem()
{
    NotBuilt();
}

void JQ_ChatCtrl::ChangeChannelNotice(int iChatChannel)
{
    NotBuilt();
}

void JQ_ChatCtrl::OnWhisperMode()
{
    NotBuilt();
}
