#pragma once

#include "game/data/charts/JQ_ChartData.h"
#include <vector>

// One item row.
class JQ_ItemData : public JQ_ChartData {
public:
    // The rows of the item collection, and all the others.
    static std::vector<Shared<JQ_ItemData>>& a_vBookItemData();
    static std::vector<Shared<JQ_ItemData>>& a_vSpecialItemData();

    bool a_bBook() const;
};
