#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

// A stand-alone popup with a text, OK and cancel buttons and a close button.
class JQ_TwoButtonPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TwoButtonPopupCtrl, JQ_SimpleComp)
public:
    // Empty keys caption the buttons "text_key_ui_ok" and "text_key_ui_cancel".
    void ResetTEXT(const std::string& vText, const std::string& vOKKey, const std::string& vCANCELKey);
    // Appends each method of vTarget, with its parameter, to its button's click list.
    void AddButtonEvent(Ref<engine::Component> vTarget, const std::string& vOKMethod,
                        const std::string& vCANCELMethod, const std::string& vCLOSEMethod, Value vOKParam,
                        Value vCANCELParam, Value vCLOSEParam);

private:
    Ref<engine::Object> m_vPOPUP;
    Ref<engine::Label> m_vText;
    Ref<engine::Localize> m_vButtonOKText;
    Ref<engine::Localize> m_vButtonCANCELText;
    Ref<engine::Object> m_vButtonOK;
    Ref<engine::Object> m_vButtonCANCEL;
    Ref<engine::Object> m_vButtonCLOSE;
};
