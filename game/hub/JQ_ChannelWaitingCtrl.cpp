#include "game/hub/JQ_ChannelWaitingCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChannelWaitingCtrl, METHOD(OnDelegate))

void JQ_ChannelWaitingCtrl::ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent)
{
    NotBuilt();
}

void JQ_ChannelWaitingCtrl::ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent,
                                      JQ_Button eButton)
{
    NotBuilt();
}

void JQ_ChannelWaitingCtrl::OnDelegate()
{
    NotBuilt();
}
