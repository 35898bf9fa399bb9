#include "game/data/charts/JQ_ItemData.h"

#include "engine/core/Log.h"

std::vector<Shared<JQ_ItemData>>& JQ_ItemData::a_vBookItemData()
{
    static std::vector<Shared<JQ_ItemData>> vBookItemData;
    return vBookItemData;
}

std::vector<Shared<JQ_ItemData>>& JQ_ItemData::a_vSpecialItemData()
{
    static std::vector<Shared<JQ_ItemData>> vSpecialItemData;
    return vSpecialItemData;
}

bool JQ_ItemData::a_bBook() const
{
    NotBuilt();
    return false;
}
