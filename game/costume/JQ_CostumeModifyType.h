#pragma once

#include <cstdint>

// What a costume re-roll changes: its three applied parts or its three stat types.
enum class JQ_CostumeModifyType : std::uint8_t {
    Part = 0,
    Stat = 1,
    PurchaseResult = 2,
    Count = 3,
    None = 255
};
