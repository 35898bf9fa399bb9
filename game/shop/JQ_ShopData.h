#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

enum class JQ_ShopGoodsType : std::uint8_t;
enum class JQ_ShopTabType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// One shop entry.
class JQ_ShopData {
public:
    int a_iPriceValue() const;
    JQ_ShopGoodsType a_eGoodsType() const;
    JQ_ShopTabType a_eTabType() const;
};
