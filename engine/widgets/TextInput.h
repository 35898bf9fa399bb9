#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;
class Label;

// An editable text shown by a child label. A click selects it; typed characters go in
// at the end, backspace takes the last one away, return submits. The change list runs
// on every change of the value.
class TextInput : public Component, public TouchHandler {
    ENGINE_CLASS(TextInput, Component)
public:
    // The input whose change or submit list is running, if any.
    static Ref<TextInput> Current();
    // The selected input, which takes the typed text.
    static Ref<TextInput> Selected();

    const std::string& Value() const { return m_value; }
    // Cut to the character limit; runs the change list when it changed.
    void SetValue(std::string value);
    // 0: no limit. Counted in characters, not bytes.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    const std::string& DefaultText() const { return m_defaultText; }
    void SetDefaultText(std::string text);

    const Ref<Label>& GetLabel() const { return m_label; }
    void SetLabel(Ref<Label> label);

    bool IsSelected() const;
    void SetSelected(bool selected);
    // Typed text and editing keys (the input pass sends what was typed to the
    // selected input).
    void Type(std::string_view text);
    void Backspace();
    void Submit();

    const std::vector<Shared<Callback>>& OnChangeList() const { return m_onChange; }
    void AppendOnChange(Shared<Callback> callback);
    const std::vector<Shared<Callback>>& OnSubmitList() const { return m_onSubmit; }
    void AppendOnSubmit(Shared<Callback> callback);

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Show();

    std::string m_value;
    std::string m_defaultText;
    int m_characterLimit = 0;
    Ref<Label> m_label;
    std::vector<Shared<Callback>> m_onChange;
    std::vector<Shared<Callback>> m_onSubmit;
};

} // namespace engine
