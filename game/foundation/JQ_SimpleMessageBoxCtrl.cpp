/*
 * Puts the given text into the box's label, or does nothing without one.
 */
#include "game/foundation/JQ_SimpleMessageBoxCtrl.h"

#include "engine/widgets/Label.h"

ENGINE_DESCRIBE(JQ_SimpleMessageBoxCtrl, FIELD(m_vMsgText))

void JQ_SimpleMessageBoxCtrl::ResetMessageBox(const std::string& strMsg)
{
    if (m_vMsgText) {
        m_vMsgText->SetText(strMsg);
    }
}
