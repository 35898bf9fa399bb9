#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Keeps a screen's object as far from one side or corner of the window as it was
// authored from that side of the 1280 x 720 design. Where the window shows more than
// the design (wider, or taller), an object kept to the right moves right by half the
// extra width, one kept to the top moves up by half the extra height; `Center` leaves
// it in place. This suits groups of widgets that have no rectangle of their own, such
// as the corners of a heads-up display.
//
// The authored place is where the object stands when it is made, so nothing else
// should move an anchored object. Under another anchored object only the difference
// between the two sides applies.
class EdgeAnchor : public Component {
    ENGINE_CLASS(EdgeAnchor, Component)
public:
    Pivot Side() const { return m_side; }
    void SetSide(Pivot side) { m_side = side; }

    // How far the chosen point of the window lies from where the design has it, in UI
    // units of the root.
    glm::vec2 Shift() const;
    // Places the object for the window's current size (each late frame does it).
    void Apply();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Pivot m_side = Pivot::Center;
    glm::vec3 m_authored{0.0f};
};

} // namespace engine
