#include "game/data/charts/JQ_StageData.h"

#include "engine/core/Log.h"

void JQ_StageData::ArrangeData()
{
    NotBuilt();
}

void JQ_StageData::EntryBotData(Shared<JQ_StageBotData> vData)
{
    NotBuilt();
}

void JQ_StageData::EntryBattleFieldData(Shared<JQ_BattleFieldData> vData)
{
    NotBuilt();
}
