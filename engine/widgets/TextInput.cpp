/*
 * Keeps an editable string, shows it through a label and runs callback lists on change and submit.
 * Typing, backspace and a new character limit all go through SetValue, so the limit, the refresh
 * and the change list are handled in one place. One selection is shared by all inputs through a
 * file-level handle. A second shared list records whose callbacks are running.
 */
#include "engine/widgets/TextInput.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"

ENGINE_DESCRIBE(engine::TextInput, FIELD(m_value), FIELD(m_defaultText), FIELD(m_characterLimit),
                FIELD(m_label), FIELD(m_onChange), FIELD(m_onSubmit), METHOD(SetValue), METHOD(Submit))

namespace engine {

namespace {

Ref<TextInput> g_selected;
// Used as a stack: a callback may change or submit another input, and Current must return to the
// outer one when that finishes.
std::vector<Ref<TextInput>> g_running;

// Byte length of the first `characters` UTF-8 characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t characters)
{
    std::size_t bytes = 0;
    std::size_t count = 0;
    while (bytes < text.size() && count < characters) {
        ++bytes;
        // Continuation bytes have the form 10xxxxxx and belong to the character just begun, so a
        // cut never splits one.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
        ++count;
    }
    return bytes;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

Ref<TextInput> TextInput::Current()
{
    return g_running.empty() ? Ref<TextInput>() : g_running.back();
}

Ref<TextInput> TextInput::Selected()
{
    return g_selected;
}

void TextInput::SetValue(std::string value)
{
    // With a limit of 3, "héllo" is cut to "hél", which is 4 bytes. Cutting before the comparison
    // means that typing into a full input changes nothing and runs no callbacks.
    if (m_characterLimit > 0 && CharacterCount(value) > static_cast<std::size_t>(m_characterLimit)) {
        value.resize(PrefixBytes(value, static_cast<std::size_t>(m_characterLimit)));
    }
    if (value == m_value) {
        return;
    }
    // Stored before the callbacks run, so they see the new value, and a callback setting that same
    // value again returns early instead of recursing.
    m_value = std::move(value);
    Show();
    g_running.push_back(SelfAs<TextInput>());
    Callback::InvokeAll(m_onChange);
    g_running.pop_back();
}

void TextInput::SetCharacterLimit(int limit)
{
    // A negative limit means none. Setting the value again trims it, which runs the change list if
    // anything was cut.
    m_characterLimit = std::max(0, limit);
    SetValue(m_value);
}

void TextInput::SetDefaultText(std::string text)
{
    m_defaultText = std::move(text);
    Show();
}

void TextInput::SetLabel(Ref<Label> label)
{
    m_label = std::move(label);
    Show();
}

bool TextInput::IsSelected() const
{
    return g_selected.TryLock().get() == this;
}

void TextInput::SetSelected(bool selected)
{
    if (selected) {
        g_selected = SelfAs<TextInput>();
    } else if (IsSelected()) {
        g_selected = nullptr;
    }
    Show();
}

void TextInput::Type(std::string_view text)
{
    std::string typed;
    for (char c : text) {
        // Line breaks and control characters are editing keys, not text.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            typed.push_back(c);
        }
    }
    if (!typed.empty()) {
        SetValue(m_value + typed);
    }
}

void TextInput::Backspace()
{
    std::size_t count = CharacterCount(m_value);
    if (count > 0) {
        // Removes a whole character, however many bytes it has: "aé" goes from 3 bytes to 1.
        SetValue(m_value.substr(0, PrefixBytes(m_value, count - 1)));
    }
}

void TextInput::Submit()
{
    // Submitting leaves both the value and the selection as they are.
    g_running.push_back(SelfAs<TextInput>());
    Callback::InvokeAll(m_onSubmit);
    g_running.pop_back();
}

void TextInput::AppendOnChange(Shared<Callback> callback)
{
    if (callback) {
        m_onChange.push_back(std::move(callback));
    }
}

void TextInput::AppendOnSubmit(Shared<Callback> callback)
{
    if (callback) {
        m_onSubmit.push_back(std::move(callback));
    }
}

void TextInput::OnClick()
{
    SetSelected(true);
}

void TextInput::OnCreate()
{
    // A label assigned beforehand is kept.
    if (!m_label) {
        m_label = GetObject()->GetComponentInChildren<Label>(true);
    }
    Show();
}

void TextInput::OnDisable()
{
    SetSelected(false);
}

void TextInput::Show()
{
    auto label = m_label.TryLock();
    if (!label) {
        return;
    }
    // The default text shows only while the input is empty and unselected; once selected, an empty
    // input shows just the caret.
    if (m_value.empty() && !IsSelected()) {
        label->SetText(m_defaultText);
    } else {
        label->SetText(m_value);
    }
    label->SetCaret(IsSelected());
}

} // namespace engine
