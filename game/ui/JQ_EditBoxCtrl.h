#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class TextInput;
} // namespace engine

// The text-entry popup: a prompt, an input and an OK button that stays off until the
// typed text is longer than the minimum.
class JQ_EditBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_EditBoxCtrl, JQ_SimpleComp)
public:
    // Shows the prompt, captions OK with strKEY and has OK run vEventOk with the input's
    // label as its first argument, then vEventDefault. Nothing when a part is missing.
    void ResetEditBox(const std::string& strMSG, const std::string& strKEY, Shared<Callback> vEventOk,
                      Shared<Callback> vEventDefault);
    // OK takes touches only while the typed text is longer than the minimum.
    void CheckTextLength();

    unsigned a_MinimumLength() const { return m_iInputMinimum; }
    void a_MinimumLength(unsigned iValue) { m_iInputMinimum = iValue; }

protected:
    void OnCreate() override;

private:
    Ref<engine::Label> InputLabel() const;

    Ref<engine::Label> m_vMSG;
    Ref<engine::Object> m_vButton;
    Ref<engine::TextInput> m_vInput;
    unsigned m_iInputMinimum = 0;
};
