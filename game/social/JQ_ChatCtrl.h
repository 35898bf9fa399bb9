#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_ChatInfo;

// The chat popup.
class JQ_ChatCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChatCtrl, JQ_SimpleComp)
public:
    bool ChildPopupClose();
    // One new line of the chat log.
    void Receive_Output_CHAT(Shared<JQ_ChatInfo> vChat);
};
