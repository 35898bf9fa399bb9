#include "game/data/charts/JQ_MessageData.h"

#include "engine/core/Log.h"

engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>>& JQ_MessageData::a_dicMessageDATA()
{
    static engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>> dicMessageDATA;
    return dicMessageDATA;
}

int JQ_MessageData::a_iMessageID() const
{
    NotBuilt();
    return 0;
}

std::string JQ_MessageData::a_strConfigKEY() const
{
    NotBuilt();
    return {};
}

int JQ_MessageData::a_iReuse() const
{
    NotBuilt();
    return 0;
}

void JQ_MessageData::a_iReuse(int iReuse)
{
    NotBuilt();
}
