#pragma once

#include <cstdint>

// What a buff call does with one buff; the values are the wire's.
enum class JQ_BuffState : std::uint8_t {
    Entry = 1,
    Release = 2,
};
