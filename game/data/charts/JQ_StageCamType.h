#pragma once

#include <cstdint>

// How the camera follows the player in a stage.
enum class JQ_StageCamType : std::uint8_t {
    Default = 0,
    Free = 1,
    Centered = 2,
    AttDef = 3,
};
