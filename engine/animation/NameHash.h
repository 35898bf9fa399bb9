#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

// The 32-bit id of a name: animator parameters, state tags and bone names are looked up
// by it. The same text gives the same id on every run and platform (FNV-1a over the
// bytes), so ids may be kept in class-wide tables and compared with stored ones.
constexpr std::int32_t NameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return std::bit_cast<std::int32_t>(hash);
}

} // namespace engine
