#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

enum class JQ_GuildInnerFrameKind : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The guild tables.
class JQ_GuildChartDataMgr {
public:
    static inline JQ_GuildInnerFrameKind m_eShowInnerFrame{};
};
