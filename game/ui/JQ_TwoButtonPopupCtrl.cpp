/*
 * Fills a popup with its text and captions and ties its three buttons to methods of one target.
 * The two steps are separate calls that don't depend on each other's order.
 */
#include "game/ui/JQ_TwoButtonPopupCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "game/ui/JQ_OneButtonPopupCtrl.h"

ENGINE_DESCRIBE(JQ_TwoButtonPopupCtrl, FIELD(m_vPOPUP), FIELD(m_vText), FIELD(m_vButtonOKText),
                FIELD(m_vButtonCANCELText), FIELD(m_vButtonOK), FIELD(m_vButtonCANCEL), FIELD(m_vButtonCLOSE))

void JQ_TwoButtonPopupCtrl::ResetTEXT(const std::string& vText, const std::string& vOKKey,
                                      const std::string& vCANCELKey)
{
    // The text is shown exactly as passed, while the two captions below are localization keys.
    if (m_vText) {
        m_vText->SetText(vText);
    }
    ResetLocalizeKEY(m_vButtonOKText, vOKKey.empty() ? "text_key_ui_ok" : vOKKey);
    ResetLocalizeKEY(m_vButtonCANCELText, vCANCELKey.empty() ? "text_key_ui_cancel" : vCANCELKey);
}

void JQ_TwoButtonPopupCtrl::AddButtonEvent(Ref<engine::Component> vTarget, const std::string& vOKMethod,
                                           const std::string& vCANCELMethod, const std::string& vCLOSEMethod,
                                           Value vOKParam, Value vCANCELParam, Value vCLOSEParam)
{
    // Nothing is cleared first, so a second call with the same methods makes one press run them
    // twice.
    AppendButtonEvent(m_vButtonOK, vTarget, vOKMethod, vOKParam);
    AppendButtonEvent(m_vButtonCANCEL, vTarget, vCANCELMethod, vCANCELParam);
    AppendButtonEvent(m_vButtonCLOSE, vTarget, vCLOSEMethod, vCLOSEParam);
}
