#include "game/social/JQ_MailPreviewMsgCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MailPreviewMsgCtrl)

void JQ_MailPreviewMsgCtrl::ResetCTRL(int eTYPE, float fExposeTime)
{
    NotBuilt();
}
