#pragma once

#include <cstdint>

// The parameters of the gold penalty's formula row.
enum class JQ_AfterEffectDebuffParamType : std::uint8_t {
    AED_Time = 0,
    AED_ReductionRate = 1,
};
