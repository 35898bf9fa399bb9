#include "game/inventory/JQ_ReinforceData.h"

std::vector<Shared<JQ_ReinforceData>>& JQ_ReinforceData::a_vDATA()
{
    static std::vector<Shared<JQ_ReinforceData>> vData;
    return vData;
}
