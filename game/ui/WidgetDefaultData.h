#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

// Remembers the first colour, position and scale of the widget on its object, so that
// animations can bring them back.
class WidgetDefaultData : public engine::Component {
    ENGINE_CLASS(WidgetDefaultData, engine::Component)
public:
    virtual void Backup();
    virtual void Restore();
    virtual void RestoreColorAndAlpha();
    // The colour without its alpha: a fade in progress stays.
    virtual void RestoreColor();
    virtual void RestoreAlpha();
    virtual void RestorePosition();
    virtual void RestoreScale();

protected:
    void OnCreate() override;

private:
    glm::vec3 m_vPosition{0.0f};
    glm::vec3 m_vScale{1.0f};
    glm::vec4 m_vColor{1.0f};
    engine::Ref<engine::Widget> m_vWidget;
};
