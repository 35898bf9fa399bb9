/*
 * Moves, scales, turns, fades and tints an object by writing values mixed between a start and an
 * end. Begin goes through one shared template, which reads the object's present value as the
 * start, stores the wanted end and restarts the tween forward. From then on the base class passes
 * an eased factor to OnUpdate, which mixes the two ends and writes the result to the object, its
 * widget or its panel.
 */
#include "engine/widgets/Tweens.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::TweenPosition, FIELD(m_from), FIELD(m_to), FIELD(m_worldSpace))
ENGINE_DESCRIBE(engine::TweenScale, FIELD(m_from), FIELD(m_to))
ENGINE_DESCRIBE(engine::TweenRotation, FIELD(m_from), FIELD(m_to))
ENGINE_DESCRIBE(engine::TweenAlpha, FIELD(m_from), FIELD(m_to))
ENGINE_DESCRIBE(engine::TweenColor, FIELD(m_from), FIELD(m_to))

namespace engine {

namespace {

// Starts a tween of kind T on the object toward `to` from its present value.
template <class T, class V> Ref<T> BeginTween(const Ref<Object>& object, float duration, V to)
{
    // A tween of this kind already on the object is taken over with new ends; its delay, easing,
    // curve, group and finish list are not touched here.
    auto tween = object->GetOrAddComponent<T>();
    tween->SetStartToCurrentValue();
    tween->SetTo(to);
    tween->SetDuration(duration);
    tween->SetStyle(TweenStyle::Once);
    tween->SetEnabled(false);
    // Forward comes before the reset: a reused tween that last played in reverse would otherwise
    // go back to its `to` end. The reset then applies `from`, the value just read, so with a
    // straight curve nothing jumps.
    tween->PlayForward();
    tween->ResetToBeginning();
    // With no time to play, the end is applied at once and the tween switched off again.
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

template <class V> V Mix(V a, V b, float t)
{
    // The factor is not clamped: from 10 to 20, 0.25 gives 12.5 and a curve value of 1.2
    // overshoots to 22.
    return a + (b - a) * t;
}

} // namespace

Ref<TweenPosition> TweenPosition::Begin(const Ref<Object>& object, float duration, glm::vec3 position)
{
    return BeginTween<TweenPosition>(object, duration, position);
}

void TweenPosition::SetStartToCurrentValue()
{
    auto object = GetObject().Lock();
    m_from = m_worldSpace ? object->Position() : object->LocalPosition();
}

void TweenPosition::SetEndToCurrentValue()
{
    auto object = GetObject().Lock();
    m_to = m_worldSpace ? object->Position() : object->LocalPosition();
}

void TweenPosition::OnUpdate(float factor, bool finished)
{
    auto object = GetObject().Lock();
    glm::vec3 value = Mix(m_from, m_to, factor);
    if (m_worldSpace) {
        object->SetPosition(value);
    } else {
        object->SetLocalPosition(value);
    }
}

Ref<TweenScale> TweenScale::Begin(const Ref<Object>& object, float duration, glm::vec3 scale)
{
    return BeginTween<TweenScale>(object, duration, scale);
}

void TweenScale::SetStartToCurrentValue()
{
    m_from = GetObject()->LocalScale();
}

void TweenScale::SetEndToCurrentValue()
{
    m_to = GetObject()->LocalScale();
}

void TweenScale::OnUpdate(float factor, bool finished)
{
    GetObject()->SetLocalScale(Mix(m_from, m_to, factor));
}

Ref<TweenRotation> TweenRotation::Begin(const Ref<Object>& object, float duration, glm::vec3 degrees)
{
    return BeginTween<TweenRotation>(object, duration, degrees);
}

void TweenRotation::SetStartToCurrentValue()
{
    m_from = GetObject()->LocalEulerAngles();
}

void TweenRotation::SetEndToCurrentValue()
{
    m_to = GetObject()->LocalEulerAngles();
}

void TweenRotation::OnUpdate(float factor, bool finished)
{
    // From 350 to 10 the halfway value is 180, the long way round; an end of 370 gives 360 and
    // takes the short way.
    GetObject()->SetLocalEulerAngles(Mix(m_from, m_to, factor));
}

Ref<TweenAlpha> TweenAlpha::Begin(const Ref<Object>& object, float duration, float alpha)
{
    return BeginTween<TweenAlpha>(object, duration, alpha);
}

float TweenAlpha::CurrentValue() const
{
    auto object = GetObject().Lock();
    // Widget before panel, as in Apply, so the value is read from the component that is later
    // written; with neither, it counts as opaque.
    if (auto widget = object->GetComponent<Widget>()) {
        return widget->Alpha();
    }
    if (auto panel = object->GetComponent<Panel>()) {
        return panel->Alpha();
    }
    return 1.0f;
}

void TweenAlpha::SetStartToCurrentValue()
{
    m_from = CurrentValue();
}

void TweenAlpha::SetEndToCurrentValue()
{
    m_to = CurrentValue();
}

void TweenAlpha::Apply(float alpha)
{
    auto object = GetObject().Lock();
    if (auto widget = object->GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    } else if (auto panel = object->GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool finished)
{
    Apply(Mix(m_from, m_to, factor));
}

Ref<TweenColor> TweenColor::Begin(const Ref<Object>& object, float duration, glm::vec4 color)
{
    return BeginTween<TweenColor>(object, duration, color);
}

void TweenColor::SetStartToCurrentValue()
{
    if (auto widget = GetObject()->GetComponent<Widget>()) {
        m_from = widget->Color();
    }
}

void TweenColor::SetEndToCurrentValue()
{
    if (auto widget = GetObject()->GetComponent<Widget>()) {
        m_to = widget->Color();
    }
}

void TweenColor::OnUpdate(float factor, bool finished)
{
    if (auto widget = GetObject()->GetComponent<Widget>()) {
        // All four channels are mixed, so this also overwrites the alpha that a TweenAlpha on the
        // same widget sets.
        widget->SetColor(Mix(m_from, m_to, factor));
    }
}

} // namespace engine
