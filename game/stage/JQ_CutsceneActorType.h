#pragma once

#include <cstdint>

// What live object an actor track of a cutscene is bound to.
enum class JQ_CutsceneActorType : std::int32_t {
    Character = 0,
    CameraHandle = 1,
    Camera = 2,
    Unit = 3,
    GamePanel = 4,
    Joystick = 5,
    Bot = 6,
    none = -255,
};
