#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;
class Sprite;
class Widget;
class Object;

// A button's look in its states: the target sprite's name and tint for normal,
// pressed and disabled. A disabled button switches its collider off, so it takes no
// touch. Its click list runs on click like a click trigger's.
class Button : public Component, public TouchHandler {
    ENGINE_CLASS(Button, Component)
public:
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled);

    const Ref<Widget>& TweenTarget() const { return m_target; }
    void SetTarget(Ref<Widget> target);
    void SetSprites(std::string normal, std::string pressed, std::string disabled);

    const std::vector<Shared<Callback>>& OnClickList() const { return m_onClick; }
    void Append(Shared<Callback> callback);
    void Clear() { m_onClick.clear(); }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ApplyState();

    Ref<Widget> m_target;
    std::string m_normalSprite;
    std::string m_pressedSprite;
    std::string m_disabledSprite;
    glm::vec4 m_normalColor{1.0f};
    glm::vec4 m_hoverColor{1.0f};
    glm::vec4 m_pressedColor{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 m_disabledColor{0.6f, 0.6f, 0.6f, 1.0f};
    bool m_isEnabled = true;
    bool m_pressed = false;
    bool m_hover = false;
    std::vector<Shared<Callback>> m_onClick;
};

// Scales a target while pressed and back when released.
class ButtonScale : public Component, public TouchHandler {
    ENGINE_CLASS(ButtonScale, Component)
public:
    void OnPress(bool pressed) override;
    void OnHover(bool over) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // Aims at the target's first scale times factor while on, at that scale while off.
    void AimScale(bool on, const glm::vec3& factor);

    Ref<Object> m_target;
    glm::vec3 m_hover{1.05f, 1.05f, 1.05f};
    glm::vec3 m_pressed{0.92f, 0.92f, 0.92f};
    float m_duration = 0.1f;
    glm::vec3 m_base{1.0f};
    glm::vec3 m_goal{1.0f};
    bool m_hasBase = false;
};

} // namespace engine
