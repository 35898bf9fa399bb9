#pragma once

#include "game/data/charts/JQ_ChartData.h"

class JQ_ItemData;

// One member item of an item group.
class JQ_ItemExtData : public JQ_ChartData {
public:
    int a_iGroupID() const;
    // Links the row to the item row of its item id; false when there is none.
    bool ResetItemData();
    Shared<JQ_ItemData> a_vItemData() const;
};
