#include "game/data/charts/JQ_ShowoffData.h"

#include "engine/core/Log.h"

void JQ_ShowoffData::ClearShowOffData()
{
    NotBuilt();
}

void JQ_ShowoffData::Add(Shared<JQ_ShowoffData> vData)
{
    NotBuilt();
}
