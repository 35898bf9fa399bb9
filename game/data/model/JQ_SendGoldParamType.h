#pragma once

#include <cstdint>

// The parameters of the gold-gift formula row.
enum class JQ_SendGoldParamType : std::uint8_t {
    SG_Min = 0,
    SG_Fee = 1,
    SG_Max = 2,
};
