/*
 * Fills a popup's text and caption and hooks a named method to its button. AppendButtonEvent is a
 * free function that needs nothing from the popup, so other code can use it for its own buttons.
 */
#include "game/ui/JQ_OneButtonPopupCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"

ENGINE_DESCRIBE(JQ_OneButtonPopupCtrl, FIELD(m_vPOPUP), FIELD(m_vText), FIELD(m_vButtonOKText),
                FIELD(m_vButtonOK))

void AppendButtonEvent(const Ref<engine::Object>& vButton, const Ref<engine::Component>& vTarget,
                       const std::string& vMethod, const Value& vParam)
{
    auto vTrigger = vButton ? vButton->GetComponent<engine::ClickTrigger>() : nullptr;
    if (!vTrigger || vMethod.empty()) {
        return;
    }
    // Without a parameter the list stays empty, so the callback is made with no arguments at all
    // instead of with a None value.
    std::vector<Value> vArgs;
    if (!vParam.IsNone()) {
        vArgs.push_back(vParam);
    }
    vTrigger->Append(Callback::Make(vTarget, vMethod, std::move(vArgs)));
}

void JQ_OneButtonPopupCtrl::ResetTEXT(const std::string& vText, const std::string& vOKKey)
{
    if (m_vText) {
        m_vText->SetText(vText);
    }
    ResetLocalizeKEY(m_vButtonOKText, vOKKey.empty() ? "text_key_ui_ok" : vOKKey);
}

void JQ_OneButtonPopupCtrl::AddButtonEvent(Ref<engine::Component> vTarget, const std::string& vOKMethod,
                                           Value vOKParam)
{
    AppendButtonEvent(m_vButtonOK, vTarget, vOKMethod, vOKParam);
}
