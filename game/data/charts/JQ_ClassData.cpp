#include "game/data/charts/JQ_ClassData.h"

#include "engine/core/Log.h"

void JQ_ClassData::ArrangeData()
{
    NotBuilt();
}

bool JQ_ClassData::CheckClassCode(int iClassCode) const
{
    NotBuilt();
    return false;
}
