#pragma once

#include <cstdint>

// The kinds of server events: free boosts, hot times and the advance stone. A packet
// may carry other values, which stay held but apply by the general rule.
enum class JQ_EventType : std::uint8_t {
    goldboost_free = 1,
    expboost_free = 2,
    itemboost_free = 3,
    hottime_goldboost = 101,
    hottime_expboost = 102,
    hottime_itemboost = 103,
    hottime_itemgraderate = 104,
    hottime_advancestone = 110,
};
