/*
 * Holds an on/off state and keeps radio groups exclusive through a shared list of weak pointers,
 * filled in OnCreate and pruned in OnDestroy. Set() stores the state, switches off the rest of the
 * group, shows the result through the active widget's alpha and runs the change lists.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::Toggle, FIELD(m_value), FIELD(m_group), FIELD(m_optionCanBeNone),
                FIELD(m_activeWidget), FIELD(m_onChange), METHOD(Set))

namespace engine {

namespace {

std::vector<std::weak_ptr<Toggle>>& LiveToggles()
{
    static std::vector<std::weak_ptr<Toggle>> toggles;
    return toggles;
}

// Used as a stack, because a change handler may set another toggle: Current() gives the innermost
// one, and popping brings the outer one back.
std::vector<Ref<Toggle>>& Running()
{
    static std::vector<Ref<Toggle>> running;
    return running;
}

} // namespace

Ref<Toggle> Toggle::Current()
{
    return Running().empty() ? Ref<Toggle>() : Running().back();
}

Ref<Toggle> Toggle::GetActiveToggle(int group)
{
    for (const auto& weak : LiveToggles()) {
        auto toggle = weak.lock();
        if (toggle && toggle->m_group == group && toggle->m_value && !toggle->IsDestroyed()) {
            return toggle;
        }
    }
    return nullptr;
}

void Toggle::Set(bool state, bool notify)
{
    if (state == m_value) {
        return;
    }
    if (!state && m_group != 0 && !m_optionCanBeNone && GetActiveToggle(m_group).TryLock().get() == this) {
        // A radio group keeps one option on.
        return;
    }
    // Stored before the handlers run, so one that sets the same state again returns early instead
    // of recursing.
    m_value = state;
    if (state && m_group != 0) {
        // Walks a copy, since a handler may create or destroy toggles and so change the live list
        // during the loop.
        for (const auto& weak : std::vector<std::weak_ptr<Toggle>>(LiveToggles())) {
            auto other = weak.lock();
            if (other && other.get() != this && other->m_group == m_group && other->m_value) {
                // Written directly because Set(false) could refuse to switch off the group's
                // active option.
                other->m_value = false;
                other->Show();
                if (notify) {
                    Running().push_back(other->SelfAs<Toggle>());
                    Callback::InvokeAll(other->m_onChange);
                    Running().pop_back();
                }
            }
        }
    }
    Show();
    if (notify) {
        Running().push_back(SelfAs<Toggle>());
        Callback::InvokeAll(m_onChange);
        Running().pop_back();
    }
}

void Toggle::SetActiveWidget(Ref<Widget> widget)
{
    m_activeWidget = std::move(widget);
    Show();
}

void Toggle::AppendOnChange(Shared<Callback> callback)
{
    if (callback) {
        m_onChange.push_back(std::move(callback));
    }
}

void Toggle::OnClick()
{
    // Where one option must stay on, a click asks for true, so clicking the active option changes
    // nothing.
    Set(m_group != 0 && !m_optionCanBeNone ? true : !m_value, true);
}

void Toggle::OnCreate()
{
    LiveToggles().push_back(std::static_pointer_cast<Toggle>(Self().Lock()));
    Show();
}

void Toggle::OnDestroy()
{
    std::erase_if(LiveToggles(),
                  [this](const auto& weak) { return weak.expired() || weak.lock().get() == this; });
}

void Toggle::Show()
{
    if (auto widget = m_activeWidget.TryLock()) {
        widget->SetAlpha(m_value ? 1.0f : 0.0f);
    }
}

} // namespace engine
