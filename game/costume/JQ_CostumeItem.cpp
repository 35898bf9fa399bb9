#include "game/costume/JQ_CostumeItem.h"

#include "engine/core/Log.h"

const std::vector<bool>& JQ_CostumeItem::a_bGearSet() const
{
    NotBuilt();
    static const std::vector<bool> kNone;
    return kNone;
}
