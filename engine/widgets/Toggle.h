#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;
class Widget;

// A check box or, with a group above 0, one of a set of radio buttons. A click flips
// it (in a group: sets it). The active widget shows while it is on.
class Toggle : public Component, public TouchHandler {
    ENGINE_CLASS(Toggle, Component)
public:
    // The toggle whose change list is running, if any.
    static Ref<Toggle> Current();
    // The toggle of a group that is on, if any.
    static Ref<Toggle> GetActiveToggle(int group);

    bool Value() const { return m_value; }
    // Sets the state; with `notify`, runs the change list synchronously when the
    // state really changes. A handler may set it again.
    void Set(bool state, bool notify = true);
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    bool OptionCanBeNone() const { return m_optionCanBeNone; }
    void SetOptionCanBeNone(bool canBeNone) { m_optionCanBeNone = canBeNone; }

    const Ref<Widget>& ActiveWidget() const { return m_activeWidget; }
    void SetActiveWidget(Ref<Widget> widget);

    const std::vector<Shared<Callback>>& OnChangeList() const { return m_onChange; }
    void AppendOnChange(Shared<Callback> callback);
    void ClearOnChange() { m_onChange.clear(); }

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show();

    bool m_value = false;
    int m_group = 0;
    bool m_optionCanBeNone = false;
    Ref<Widget> m_activeWidget;
    std::vector<Shared<Callback>> m_onChange;
};

} // namespace engine
