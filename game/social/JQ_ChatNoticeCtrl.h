#pragma once

#include "game/foundation/JQ_Components.h"

class CS_CHAT_ACK;

// The scrolling banner that shows server announcements over a screen.
class JQ_ChatNoticeCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChatNoticeCtrl, JQ_Component)
public:
    // Shows the announcement; bRetry is set when a waiting one comes round again.
    void ReceiveCS_MSG(Shared<CS_CHAT_ACK> vMSG, bool bRetry);
};
