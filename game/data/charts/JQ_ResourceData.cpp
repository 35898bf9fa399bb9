#include "game/data/charts/JQ_ResourceData.h"

#include "engine/core/Log.h"

Shared<JQ_ResourceData> JQ_ResourceData::GetData(JQ_ResourceType eType)
{
    NotBuilt();
    return nullptr;
}

int JQ_ResourceData::a_iCountMAX() const
{
    NotBuilt();
    return 0;
}

int JQ_ResourceData::a_iChargeTime() const
{
    NotBuilt();
    return 0;
}

int JQ_ResourceData::a_iCostCount() const
{
    NotBuilt();
    return 0;
}

const std::string& JQ_ResourceData::a_strIconKey() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}
