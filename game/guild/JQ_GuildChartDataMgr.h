#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/guild/JQ_GuildSymbolPartType.h"

class JQ_ChartData;

enum class JQ_GuildInnerFrameKind : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The guild tables.
class JQ_GuildChartDataMgr {
public:
    static inline JQ_GuildInnerFrameKind m_eShowInnerFrame{};
    // The symbol rows of each part, in table order.
    static inline engine::OrderedMap<JQ_GuildSymbolPartType, std::vector<Shared<JQ_ChartData>>>
        m_dicSymbolDATA;
};
