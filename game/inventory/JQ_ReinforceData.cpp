#include "game/inventory/JQ_ReinforceData.h"

#include "engine/core/Log.h"

std::vector<Shared<JQ_ReinforceData>>& JQ_ReinforceData::a_vDATA()
{
    static std::vector<Shared<JQ_ReinforceData>> vData;
    return vData;
}

Shared<JQ_ReinforceData> JQ_ReinforceData::GetData(int iReinforce)
{
    const auto& vData = a_vDATA();
    if (iReinforce < 1 || static_cast<std::size_t>(iReinforce) > vData.size()) {
        return nullptr;
    }
    return vData[static_cast<std::size_t>(iReinforce) - 1];
}

const std::string& JQ_ReinforceData::a_strReinforceFormatKey1() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}

const std::string& JQ_ReinforceData::a_strReinforceFormatKey2() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}
