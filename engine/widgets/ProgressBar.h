#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Widget;
class Object;

enum class BarDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value from 0 to 1 shown by a foreground widget: a filled sprite's fill amount, or
// the width (height) of any other widget relative to the background's. With steps,
// the value snaps to one of that many stops.
class ProgressBar : public Component {
    ENGINE_CLASS(ProgressBar, Component)
public:
    // The bar whose change list is running, if any.
    static Ref<ProgressBar> Current();

    float Value() const { return m_value; }
    // Snaps to the steps; notifies, synchronously, only when the value changes. A
    // handler may set the value again.
    void SetValue(float value);
    // Sets without notifying.
    void SetValueSilently(float value);
    // 0 or 1: continuous; otherwise the number of stops from 0 to 1.
    int Steps() const { return m_steps; }
    void SetSteps(int steps);
    BarDirection Direction() const { return m_direction; }
    void SetDirection(BarDirection direction);

    const Ref<Widget>& Foreground() const { return m_foreground; }
    void SetForeground(Ref<Widget> foreground);
    const Ref<Widget>& Background() const { return m_background; }
    void SetBackground(Ref<Widget> background);
    const Ref<Object>& Thumb() const { return m_thumb; }
    void SetThumb(Ref<Object> thumb);

    const std::vector<Shared<Callback>>& OnChangeList() const { return m_onChange; }
    void AppendOnChange(Shared<Callback> callback);
    void ClearOnChange() { m_onChange.clear(); }

    // Shows the value on the foreground and thumb now.
    void ForceUpdate();

protected:
    void OnCreate() override;
    float Snap(float value) const;
    // The value for a world point over the bar, for dragging.
    float ValueAt(glm::vec3 worldPoint) const;
    bool IsHorizontal() const;
    bool IsInverted() const;

private:
    void Assign(float value, bool notify);

    float m_value = 1.0f;
    int m_steps = 0;
    BarDirection m_direction = BarDirection::LeftToRight;
    Ref<Widget> m_foreground;
    Ref<Widget> m_background;
    Ref<Object> m_thumb;
    std::vector<Shared<Callback>> m_onChange;
    int m_fullSize = -1;
    float m_foregroundAlpha = -1.0f;
};

} // namespace engine
