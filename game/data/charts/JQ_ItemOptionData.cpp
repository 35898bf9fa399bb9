#include "game/data/charts/JQ_ItemOptionData.h"

#include "engine/core/Log.h"

JQ_ItemOptionData::OptionBundle& JQ_ItemOptionData::a_dicOptionBundle()
{
    static OptionBundle dicOptionBundle;
    return dicOptionBundle;
}

int JQ_ItemOptionData::a_iGroupID() const
{
    NotBuilt();
    return 0;
}

int JQ_ItemOptionData::a_iClassCode() const
{
    NotBuilt();
    return 0;
}

bool JQ_ItemOptionData::CheckItemKind(JQ_ItemKind eKind) const
{
    NotBuilt();
    return false;
}
