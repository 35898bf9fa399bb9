#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/widgets/Tween.h"

namespace engine {

class Object;

// Moves the object's local position (or world position) from `from` to `to`.
class TweenPosition : public Tween {
    ENGINE_CLASS(TweenPosition, Tween)
public:
    // Tweens the object from where it stands to `position` over `duration`.
    static Ref<TweenPosition> Begin(const Ref<Object>& object, float duration, glm::vec3 position);

    glm::vec3 From() const { return m_from; }
    glm::vec3 To() const { return m_to; }
    void SetFrom(glm::vec3 from) { m_from = from; }
    void SetTo(glm::vec3 to) { m_to = to; }
    bool WorldSpace() const { return m_worldSpace; }
    void SetWorldSpace(bool world) { m_worldSpace = world; }
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec3 m_from{0.0f};
    glm::vec3 m_to{0.0f};
    bool m_worldSpace = false;
};

// Scales the object from `from` to `to`.
class TweenScale : public Tween {
    ENGINE_CLASS(TweenScale, Tween)
public:
    static Ref<TweenScale> Begin(const Ref<Object>& object, float duration, glm::vec3 scale);

    glm::vec3 From() const { return m_from; }
    glm::vec3 To() const { return m_to; }
    void SetFrom(glm::vec3 from) { m_from = from; }
    void SetTo(glm::vec3 to) { m_to = to; }
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec3 m_from{1.0f};
    glm::vec3 m_to{1.0f};
};

// Turns the object's local rotation from `from` to `to` (Euler degrees, each axis
// interpolated, so more than a half turn is possible).
class TweenRotation : public Tween {
    ENGINE_CLASS(TweenRotation, Tween)
public:
    static Ref<TweenRotation> Begin(const Ref<Object>& object, float duration, glm::vec3 degrees);

    glm::vec3 From() const { return m_from; }
    glm::vec3 To() const { return m_to; }
    void SetFrom(glm::vec3 from) { m_from = from; }
    void SetTo(glm::vec3 to) { m_to = to; }
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec3 m_from{0.0f};
    glm::vec3 m_to{0.0f};
};

// Fades the alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public Tween {
    ENGINE_CLASS(TweenAlpha, Tween)
public:
    static Ref<TweenAlpha> Begin(const Ref<Object>& object, float duration, float alpha);

    float From() const { return m_from; }
    float To() const { return m_to; }
    void SetFrom(float from) { m_from = from; }
    void SetTo(float to) { m_to = to; }
    // The alpha the target has now.
    float CurrentValue() const;
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    void Apply(float alpha);

    float m_from = 1.0f;
    float m_to = 1.0f;
};

// Changes the colour of the object's widget from `from` to `to`.
class TweenColor : public Tween {
    ENGINE_CLASS(TweenColor, Tween)
public:
    static Ref<TweenColor> Begin(const Ref<Object>& object, float duration, glm::vec4 color);

    glm::vec4 From() const { return m_from; }
    glm::vec4 To() const { return m_to; }
    void SetFrom(glm::vec4 from) { m_from = from; }
    void SetTo(glm::vec4 to) { m_to = to; }
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec4 m_from{1.0f};
    glm::vec4 m_to{1.0f};
};

} // namespace engine
