#pragma once

// Small behaviours of stage scenes and effects, attached on templates and driven by the
// engine alone.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {
class Collider;
class Light;
} // namespace engine

using engine::Ref;
using engine::Shared;

// Turns its object at a steady rate about its own axes.
class AutoRotary : public engine::Component {
    ENGINE_CLASS(AutoRotary, engine::Component)
protected:
    void OnFrame() override;

private:
    // Degrees per second about each local axis.
    glm::vec3 vector{0.0f};
};

// Keeps its object turned as the main camera is.
class BillBoard : public engine::Component {
    ENGINE_CLASS(BillBoard, engine::Component)
protected:
    void OnFrame() override;
};

// Waves the vertices of its object's mesh.
class Cloth : public engine::Component {
    ENGINE_CLASS(Cloth, engine::Component)
protected:
    void OnFrame() override;

private:
    float scale = 0.3f;
    int speed = 2;
    // The mesh's untouched vertices, taken on the first frame.
    std::vector<glm::vec3> baseHeight;
    bool useOriginal = false;
};

// A light that fades, flashes, pulses and holds by its timers.
class Lighting : public engine::Component {
    ENGINE_CLASS(Lighting, engine::Component)
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine SwitchOnAfter(float fSeconds);
    engine::Routine ReverseAfter(float fSeconds);
    engine::Routine KeepAfter(float fSeconds);
    engine::Routine FlashingOffAfter(float fSeconds);

    float lighting = 1.0f;
    Ref<engine::Light> lightPower;
    bool flashFlg = false;
    float flashTimer = 0.3f;
    bool lightKeepFlg = false;
    float revOnTime = 0.0f;
    float keepOnTime = 0.0f;
    float keepTime = 0.0f;
    bool flashingFlg = false;
    float minLight = 0.0f;
    float maxLight = 1.0f;
    bool lightOffFlg = false;
    float flashingOff = 0.0f;
    float flashingOffPower = 0.0f;
    float flashingOffIntensity = 1.0f;
};

// Destroys its object some seconds after its first frame.
class Red_destroyThisTimed : public engine::Component {
    ENGINE_CLASS(Red_destroyThisTimed, engine::Component)
protected:
    void OnStart() override;

private:
    float destroyTime = 5.0f;
};

// Turns its object once by random angles within the limits.
class Red_randomRotation : public engine::Component {
    ENGINE_CLASS(Red_randomRotation, engine::Component)
protected:
    void OnStart() override;

private:
    float rotationMaxX = 0.0f;
    float rotationMaxY = 360.0f;
    float rotationMaxZ = 0.0f;
};

// Spins its object about the world's up axis.
class Rotate : public engine::Component {
    ENGINE_CLASS(Rotate, engine::Component)
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float Speed = 3.0f;
    float Rot = 80.0f;
    float bottom = 0.0f;
};

// A click on its object hides the background object, the next shows it again.
class VisibleBG : public engine::Component, public engine::TouchHandler {
    ENGINE_CLASS(VisibleBG, engine::Component)
public:
    void OnClick() override;

private:
    bool myCheck = true;
    Ref<engine::Object> BG;
};

// Destroys its object some seconds after it was made.
class Destroy : public engine::Component {
    ENGINE_CLASS(Destroy, engine::Component)
protected:
    void OnCreate() override;

private:
    float lifetime = 2.0f;
};

// A breakable prop: a weapon touching it shatters it into falling pieces.
class destroyobject : public engine::Component {
    ENGINE_CLASS(destroyobject, engine::Component)
public:
    void OnTriggerEnter(Ref<engine::Collider> vOther);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The loose pieces go after a while, the whole prop later.
    engine::Routine DropPieces();

    std::vector<Ref<engine::Component>> component;
    std::vector<Ref<engine::Collider>> colliders;
    float Mass = 1.0f;
    float Drag = 2.0f;
    Ref<engine::Object> effect;
};
