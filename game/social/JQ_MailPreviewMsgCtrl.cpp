/*
 * Shows the mail notice for a given kind, or removes it when the kind is None. ResetCTRL stores
 * the kind, lets ResetLabel pick the text from it, then restarts the timer.
 */
#include "game/social/JQ_MailPreviewMsgCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MailPreviewMsgCtrl, FIELD(m_vMSG), FIELD(m_vTimer))

void JQ_MailPreviewMsgCtrl::ResetCTRL(int eTYPE, float fExposeTime)
{
    const auto eKind = static_cast<JQ_MailPreviewMsgType>(eTYPE);
    if (eKind == JQ_MailPreviewMsgType::None) {
        // The current screen removes the notice if there is one; otherwise the object is destroyed
        // directly. This path returns early, so the account's pending kind stays as it is.
        if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vUI->DestroyUI(GetObject());
        } else {
            engine::Object::Destroy(GetObject());
        }
        return;
    }
    m_eTYPE = eKind;
    ResetLabel();
    if (auto vTimer = m_vTimer.TryLock()) {
        vTimer->a_vTimer().a_fTime(fExposeTime);
        vTimer->ResetTimer();
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->a_iLevelupMail(0);
    }
}

void JQ_MailPreviewMsgCtrl::ResetLabel()
{
    // A number outside the enum, such as 7, matches no case and leaves the text unchanged.
    switch (m_eTYPE) {
    case JQ_MailPreviewMsgType::Event:
        ResetLocalizeKEY(m_vMSG, "text_key_ui_mail_preview_msg_02");
        break;
    case JQ_MailPreviewMsgType::Package:
        ResetLocalizeKEY(m_vMSG, "text_key_ui_mail_preview_msg_01");
        break;
    case JQ_MailPreviewMsgType::Complex:
        ResetLocalizeKEY(m_vMSG, "text_key_ui_mail_preview_msg_03");
        break;
    case JQ_MailPreviewMsgType::None:
        break;
    }
}
