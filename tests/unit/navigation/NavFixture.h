#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/navigation/NavMesh.h"

// A 20 x 20 floor at height 0 with a 4 x 2 x 4 box standing in its middle, and a small
// walkable island beyond the floor's +x edge that no path reaches.
constexpr float kFloorHalf = 10.0f;
constexpr float kBoxHalf = 2.0f;
constexpr float kRadius = 0.5f;
constexpr float kIslandX = 16.0f;

const std::vector<std::uint8_t>& FloorWithBoxBytes();
engine::Shared<engine::NavMesh> FloorWithBox();
