#pragma once

#include <cstdint>

// The tabs of the settings window.
enum class JQ_UseOption : std::uint8_t {
    Begin = 0,
    GameSetting = 0,
    LanguageSetting = 1,
    GeneralSettinge = 2,
    Count = 3,
};
