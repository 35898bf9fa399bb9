#pragma once

#include <cstdint>

// What a unit action does (its first parameter).
enum class JQ_ActionUnitType : std::uint8_t {
    spawn = 0,
    remove = 1,
    changeAI = 2,
    execSkill = 3,
    autohunt = 4,
    targetmove = 5,
    none = 6,
};
