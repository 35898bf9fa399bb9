#include "game/data/charts/JQ_ItemExtData.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_ItemData.h"

int JQ_ItemExtData::a_iGroupID() const
{
    NotBuilt();
    return 0;
}

bool JQ_ItemExtData::ResetItemData()
{
    NotBuilt();
    return false;
}

Shared<JQ_ItemData> JQ_ItemExtData::a_vItemData() const
{
    NotBuilt();
    return nullptr;
}
