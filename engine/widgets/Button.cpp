/*
 * Turns touch events and enabled changes into a widget's tint and sprite name, and eases an
 * object's scale on press and hover. In Button, setters and touch handlers store their value first
 * and then call ApplyState, which works out the whole look from the fields again. ButtonScale
 * splits the work: its touch handlers only set a goal, and OnFrame moves the scale towards it.
 */
#include "engine/widgets/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::Button, FIELD(m_target), FIELD(m_normalSprite), FIELD(m_pressedSprite),
                FIELD(m_disabledSprite), FIELD(m_normalColor), FIELD(m_hoverColor), FIELD(m_pressedColor),
                FIELD(m_disabledColor), FIELD(m_isEnabled), FIELD(m_onClick), METHOD(SetIsEnabled))

ENGINE_DESCRIBE(engine::ButtonScale, FIELD(m_target), FIELD(m_hover), FIELD(m_pressed), FIELD(m_duration))

namespace engine {

void Button::SetIsEnabled(bool enabled)
{
    m_isEnabled = enabled;
    if (auto collider = GetObject()->GetComponent<TouchCollider>()) {
        collider->SetEnabled(enabled);
    }
    // Dropping the press here keeps a button that is enabled again later from coming back in its
    // pressed look.
    if (!enabled) {
        m_pressed = false;
    }
    ApplyState();
}

void Button::SetTarget(Ref<Widget> target)
{
    m_target = std::move(target);
    ApplyState();
}

void Button::SetSprites(std::string normal, std::string pressed, std::string disabled)
{
    m_normalSprite = std::move(normal);
    m_pressedSprite = std::move(pressed);
    m_disabledSprite = std::move(disabled);
    ApplyState();
}

void Button::Append(Shared<Callback> callback)
{
    if (callback) {
        m_onClick.push_back(std::move(callback));
    }
}

void Button::OnPress(bool pressed)
{
    m_pressed = pressed && m_isEnabled;
    ApplyState();
}

void Button::OnClick()
{
    if (m_isEnabled) {
        Callback::InvokeAll(m_onClick);
    }
}

void Button::OnHover(bool over)
{
    m_hover = over;
    ApplyState();
}

void Button::OnCreate()
{
    if (!m_target) {
        m_target = GetObject()->GetComponent<Widget>();
    }
    // Remembers the picture the target already shows, so ApplyState has a name to return to after
    // a pressed or disabled one. A normal name that is already set wins.
    if (auto sprite = m_target.As<Sprite>(); sprite && m_normalSprite.empty()) {
        m_normalSprite = sprite->SpriteName();
    }
    // An untinted button keeps the colour its picture was given.
    if (m_target && m_normalColor == glm::vec4(1.0f)) {
        m_normalColor = m_target->Color();
    }
}

void Button::OnEnable()
{
    // Passes on a value of m_isEnabled that did not come through SetIsEnabled.
    if (auto collider = GetObject()->GetComponent<TouchCollider>()) {
        collider->SetEnabled(m_isEnabled);
    }
    ApplyState();
}

void Button::ApplyState()
{
    auto target = m_target.TryLock();
    if (!target) {
        return;
    }
    // Disabled wins over pressed, and pressed over hover. A state without its own sprite uses the
    // normal one; hover changes only the tint.
    const std::string* name = &m_normalSprite;
    glm::vec4 color = m_normalColor;
    if (!m_isEnabled) {
        name = m_disabledSprite.empty() ? name : &m_disabledSprite;
        color = m_disabledColor;
    } else if (m_pressed) {
        name = m_pressedSprite.empty() ? name : &m_pressedSprite;
        color = m_pressedColor;
    } else if (m_hover) {
        color = m_hoverColor;
    }
    // The tint keeps the widget's own alpha, which tweens may fade.
    color.w = target->Alpha();
    target->SetColor(color);
    // A target that is not a Sprite takes only the tint, and an empty name leaves the present
    // picture.
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(target); sprite && !name->empty()) {
        sprite->SetSpriteName(*name);
    }
}

void ButtonScale::OnCreate()
{
    if (!m_target) {
        m_target = GetObject();
    }
}

void ButtonScale::OnPress(bool pressed)
{
    AimScale(pressed, m_pressed);
}

void ButtonScale::OnHover(bool over)
{
    AimScale(over, m_hover);
}

void ButtonScale::AimScale(bool on, const glm::vec3& factor)
{
    auto target = m_target.TryLock();
    if (!target) {
        return;
    }
    // The base is read once, on the first event. Reading it again halfway through an animation
    // would take a partly changed scale as the resting one.
    if (!m_hasBase) {
        m_base = target->LocalScale();
        m_hasBase = true;
    }
    m_goal = on ? m_base * factor : m_base;
}

void ButtonScale::OnFrame()
{
    auto target = m_target.TryLock();
    // Until an event has set the base, m_goal is only its default, and following it would pull the
    // target to a scale of 1.
    if (!target || !m_hasBase) {
        return;
    }
    glm::vec3 scale = target->LocalScale();
    if (glm::all(glm::lessThan(glm::abs(scale - m_goal), glm::vec3(1e-4f)))) {
        return;
    }
    // Covers a share of the remaining distance each frame, so the movement slows towards the end.
    // With a duration of 0.1 s and frames of 0.02 s the share is 0.2: from 1 to a goal of 0.92 the
    // scale goes 0.984, then 0.9712. The cap of 1 stops a long frame from overshooting, and a
    // duration of zero jumps to the goal.
    float step = m_duration > 0.0f ? std::min(1.0f, Time::UnscaledDelta() / m_duration) : 1.0f;
    target->SetLocalScale(scale + (m_goal - scale) * step);
}

} // namespace engine
