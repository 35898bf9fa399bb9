#pragma once

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

// Holds one colour, set on the template, for whoever reads it.
class JQ_ColorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColorCtrl, JQ_SimpleComp)
public:
    glm::vec4 a_vColor() const { return m_vColor; }

private:
    glm::vec4 m_vColor{1.0f, 1.0f, 1.0f, 1.0f};
};
