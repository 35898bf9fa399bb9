#pragma once

#include <cstdint>

enum class JQ_StageType : std::uint8_t;

// Whether a hit in a stage of this kind awards experience. Stages whose result reports no
// experience to the server award none, so a bar that rose in the stage never falls back at
// the next sign-in.
bool StageAwardsHitExp(JQ_StageType eType);
