#include "game/inventory/JQ_ReinforceMaterialData.h"

#include "engine/core/Log.h"

void JQ_ReinforceMaterialData::ResetData(int iTypeList, int iCountList, bool bJackpot)
{
    NotBuilt();
}

void JQ_ReinforceMaterialData::AddLog(JQ_ResourceType eType, int iCount, bool bJackPot)
{
    NotBuilt();
}
