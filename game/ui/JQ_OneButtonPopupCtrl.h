#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

// A stand-alone popup with a text and an OK button.
class JQ_OneButtonPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OneButtonPopupCtrl, JQ_SimpleComp)
public:
    // An empty key captions the button "text_key_ui_ok".
    void ResetTEXT(const std::string& vText, const std::string& vOKKey);
    // Appends vOKMethod of vTarget, with vOKParam as its argument when there is one,
    // to the OK button's click list.
    void AddButtonEvent(Ref<engine::Component> vTarget, const std::string& vOKMethod, Value vOKParam);

private:
    Ref<engine::Object> m_vPOPUP;
    Ref<engine::Label> m_vText;
    Ref<engine::Localize> m_vButtonOKText;
    Ref<engine::Object> m_vButtonOK;
};

// Appends the callback vMethod(vParam) of vTarget to the click list of vButton's click
// trigger; nothing without the button, its trigger, the target or a method name.
void AppendButtonEvent(const Ref<engine::Object>& vButton, const Ref<engine::Component>& vTarget,
                       const std::string& vMethod, const Value& vParam);
