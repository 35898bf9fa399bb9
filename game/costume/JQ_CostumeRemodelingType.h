#pragma once

#include <cstdint>

// What a costume remodel result popup reports.
enum class JQ_CostumeRemodelingType : std::uint8_t { Advancement = 0, Reinforce = 1 };
