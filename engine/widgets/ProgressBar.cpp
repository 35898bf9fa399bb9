/*
 * Holds a value kept within 0 to 1 and draws it on a foreground and an optional thumb. Value and
 * step changes go through Assign, which snaps, stores, redraws and only then runs the change
 * callbacks. ForceUpdate does the drawing from m_value, and ValueAt goes the other way, from a
 * world point to a value. m_fullSize and m_foregroundAlpha remember the full size and the alpha,
 * since drawing overwrites them on the foreground.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::ProgressBar, FIELD(m_value), FIELD(m_steps), FIELD(m_direction), FIELD(m_foreground),
                FIELD(m_background), FIELD(m_thumb), FIELD(m_onChange), METHOD(SetValue), METHOD(ForceUpdate))

namespace engine {

namespace {

std::vector<Ref<ProgressBar>>& Running()
{
    static std::vector<Ref<ProgressBar>> running;
    return running;
}

} // namespace

Ref<ProgressBar> ProgressBar::Current()
{
    return Running().empty() ? Ref<ProgressBar>() : Running().back();
}

void ProgressBar::SetValue(float value)
{
    Assign(value, true);
}

void ProgressBar::SetValueSilently(float value)
{
    Assign(value, false);
}

void ProgressBar::SetSteps(int steps)
{
    m_steps = std::max(0, steps);
    // Puts the current value on the nearest new stop, without callbacks. Going back to 0 steps
    // does not restore the earlier value.
    Assign(m_value, false);
}

void ProgressBar::SetDirection(BarDirection direction)
{
    m_direction = direction;
    ForceUpdate();
}

void ProgressBar::SetForeground(Ref<Widget> foreground)
{
    m_foreground = std::move(foreground);
    m_fullSize = -1;
    ForceUpdate();
}

void ProgressBar::SetBackground(Ref<Widget> background)
{
    m_background = std::move(background);
    ForceUpdate();
}

void ProgressBar::SetThumb(Ref<Object> thumb)
{
    m_thumb = std::move(thumb);
    ForceUpdate();
}

void ProgressBar::AppendOnChange(Shared<Callback> callback)
{
    if (callback) {
        m_onChange.push_back(std::move(callback));
    }
}

float ProgressBar::Snap(float value) const
{
    if (std::isnan(value)) {
        // std::clamp lets NaN through, and NaN differs from everything, so each Assign would count
        // as a change.
        value = 0.0f;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_steps > 1) {
        float last = static_cast<float>(m_steps - 1);
        // With 5 stops, 0.6 * 4 rounds from 2.4 to 2 and gives 0.5. A single stop would divide by
        // zero, hence the test above.
        value = std::round(value * last) / last;
    }
    return value;
}

bool ProgressBar::IsHorizontal() const
{
    return m_direction == BarDirection::LeftToRight || m_direction == BarDirection::RightToLeft;
}

bool ProgressBar::IsInverted() const
{
    return m_direction == BarDirection::RightToLeft || m_direction == BarDirection::TopToBottom;
}

void ProgressBar::Assign(float value, bool notify)
{
    value = Snap(value);
    bool changed = value != m_value;
    m_value = value;
    // Done even for an equal value, so setting it again refreshes the widgets.
    ForceUpdate();
    if (!changed || !notify) {
        return;
    }
    // Synchronous: a handler sees the new value and may set another.
    Running().push_back(SelfAs<ProgressBar>());
    Callback::InvokeAll(m_onChange);
    Running().pop_back();
}

void ProgressBar::ForceUpdate()
{
    auto foreground = m_foreground.TryLock();
    if (foreground) {
        auto sprite = std::dynamic_pointer_cast<Sprite>(foreground);
        if (sprite && sprite->Type() == SpriteType::Filled) {
            sprite->SetFillAmount(m_value);
            sprite->SetInvert(IsInverted());
        } else {
            // Resize the foreground against the full size it had (or the background's).
            auto background = m_background.TryLock();
            if (m_fullSize < 0) {
                // Measured once: a foreground 200 wide becomes 50 at 0.25, and measuring again
                // would take a quarter of 50.
                m_fullSize = background ? (IsHorizontal() ? background->Width() : background->Height())
                                        : (IsHorizontal() ? foreground->Width() : foreground->Height());
            }
            int size = static_cast<int>(std::lround(static_cast<float>(m_fullSize) * m_value));
            if (IsHorizontal()) {
                foreground->SetWidth(size);
            } else {
                foreground->SetHeight(size);
            }
            // Its smallest size is still visible: an empty bar hides its foreground.
            if (m_foregroundAlpha < 0.0f) {
                // Read before the first hide; after that the widget's own alpha may be 0.
                m_foregroundAlpha = foreground->Alpha();
            }
            foreground->SetAlpha(m_value <= 0.001f ? 0.0f : m_foregroundAlpha);
        }
    }
    auto thumb = m_thumb.TryLock();
    auto track = m_background ? m_background.TryLock() : foreground;
    if (thumb && track) {
        auto corners = track->WorldCorners();
        // The corners run bottom-left, top-left, top-right, bottom-right, so `from` is the left or
        // bottom edge. RightToLeft at 0.25 therefore puts the thumb at 0.75.
        float t = IsInverted() ? 1.0f - m_value : m_value;
        glm::vec3 from = IsHorizontal() ? (corners[0] + corners[1]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
        glm::vec3 to = IsHorizontal() ? (corners[2] + corners[3]) * 0.5f : (corners[1] + corners[2]) * 0.5f;
        glm::vec3 world = from + (to - from) * t;
        glm::vec3 now = thumb->Position();
        thumb->SetPosition({world.x, world.y, now.z});
    }
}

float ProgressBar::ValueAt(glm::vec3 worldPoint) const
{
    auto track = m_background ? m_background.TryLock() : m_foreground.TryLock();
    if (!track) {
        // With no track to measure against, a drag sets the value the bar already has and notifies
        // no one.
        return m_value;
    }
    auto object = track->GetObject().Lock();
    glm::vec3 local = object->InverseTransformPoint(worldPoint);
    glm::vec4 rect = track->LocalRect();
    // Falls outside 0 to 1 when the point is off the track; Snap clamps it once the value is set.
    // The floor of 1 keeps an empty rect from dividing by zero.
    float t = IsHorizontal() ? (local.x - rect.x) / std::max(1.0f, rect.z - rect.x)
                             : (local.y - rect.y) / std::max(1.0f, rect.w - rect.y);
    return IsInverted() ? 1.0f - t : t;
}

void ProgressBar::OnCreate()
{
    // Covers a starting value that never went through Assign; no callbacks run.
    m_value = Snap(m_value);
    ForceUpdate();
}

} // namespace engine
