#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Object;
class TouchCollider;

// Turns touches into widget events for the colliders that its camera sees. The
// touched collider is the one nearest the camera; among equally near ones, the one
// whose panel and widget draw on top. The pressed object keeps every later event of
// that touch (drag, release) even when it switches its own collider off. Each touch
// is followed on its own, so a stick and a button can be held together.
//
// A disabled input camera passes no touch at all; what it held is released.
class InputCamera : public Component {
    ENGINE_CLASS(InputCamera, Component)
public:
    // Enabled input cameras, nearest (highest camera depth) first.
    static std::vector<Ref<InputCamera>> AllInOrder();

    // The object a screen point would touch, through every enabled input camera, and
    // where the ray met it.
    struct Hit {
        Ref<Object> object;
        Ref<TouchCollider> collider;
        glm::vec3 point{0.0f};
    };
    static bool Raycast(glm::vec2 screenPoint, Hit& hit);

    // The touch being handled or last handled: its screen position, where it met its
    // collider in the world, and the object it pressed.
    static glm::vec2 LastTouchPosition();
    static glm::vec3 LastHitPosition();
    static Ref<Object> PressedObject(int touchId);
    // The object under the mouse pointer.
    static Ref<Object> HoveredObject();
    // Movement beyond this many UI units turns a press into a drag.
    static float DragThreshold() { return 8.0f; }

    // Handles one touch state (the frame's input pass calls this for each touch).
    static void ProcessTouch(int id, glm::vec2 screenPoint, bool down);
    // Handles the pointer's position for hovering.
    static void ProcessHover(glm::vec2 screenPoint);
    // Handles the mouse wheel: the scroll view under the pointer, or above what it is
    // over, scrolls.
    static void ProcessWheel(glm::vec2 screenPoint, glm::vec2 notches);
    // Releases every held touch, sending the releases.
    static void ReleaseAll();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<Camera> m_camera;
};

} // namespace engine
