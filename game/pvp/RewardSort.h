#pragma once

#include "engine/core/Handle.h"

class JQ_1vs1ArenaRewardData;
class JQ_ChartData;

using engine::Shared;

// Orders the arena reward rows of a league by grade, lowest first; rows of one grade
// compare equal, so a stable sort keeps their table order.
class RewardSort {
public:
    // Below 0 when x comes first, 0 for equal grades, above 0 when y comes first.
    int Compare(const Shared<JQ_1vs1ArenaRewardData>& x, const Shared<JQ_1vs1ArenaRewardData>& y) const;
    // The same for rows given as chart rows; both must be reward rows.
    int Compare(const Shared<JQ_ChartData>& x, const Shared<JQ_ChartData>& y) const;

    // As a less-than for the engine's stable sort.
    bool operator()(const Shared<JQ_1vs1ArenaRewardData>& x, const Shared<JQ_1vs1ArenaRewardData>& y) const
    {
        return Compare(x, y) < 0;
    }
};
