#pragma once

#include <cstdint>

// The command of a cutscene action (its first parameter).
enum class JQ_ActionCutSceneType : std::uint8_t { play = 0, stop = 1, pause = 2, resume = 3, skip = 4 };
