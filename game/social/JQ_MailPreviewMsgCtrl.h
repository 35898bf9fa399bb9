#pragma once

#include "game/foundation/JQ_Components.h"

// The short preview of a new mail under the top bar.
class JQ_MailPreviewMsgCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MailPreviewMsgCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(int eTYPE, float fExposeTime);
};
