/*
 * Puts arena reward rows in ascending grade order, with the chart row overload handing its cast
 * rows to the typed one.
 */
#include "game/pvp/RewardSort.h"

#include "game/data/charts/JQ_1vs1ArenaRewardData.h"

int RewardSort::Compare(const Shared<JQ_1vs1ArenaRewardData>& x,
                        const Shared<JQ_1vs1ArenaRewardData>& y) const
{
    // Neither row may be null.
    const int iX = x->a_btGrade();
    const int iY = y->a_btGrade();
    return iX < iY ? -1 : (iX > iY ? 1 : 0);
}

int RewardSort::Compare(const Shared<JQ_ChartData>& x, const Shared<JQ_ChartData>& y) const
{
    return Compare(x.As<JQ_1vs1ArenaRewardData>(), y.As<JQ_1vs1ArenaRewardData>());
}
