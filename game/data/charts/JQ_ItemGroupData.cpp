#include "game/data/charts/JQ_ItemGroupData.h"

#include "engine/core/Log.h"

engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>>&
JQ_ItemGroupData::a_dicCategoryDATA()
{
    static engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>> dicCategoryDATA;
    return dicCategoryDATA;
}

JQ_InfluenceType JQ_ItemGroupData::a_eCategoryID() const
{
    NotBuilt();
    return JQ_InfluenceType::None;
}
