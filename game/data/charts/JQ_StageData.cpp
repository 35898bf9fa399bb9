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

const std::string& JQ_StageData::a_strNameKey() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}

JQ_Difficulty JQ_StageData::a_eDifficulty() const
{
    NotBuilt();
    return JQ_Difficulty::easy;
}

Shared<JQ_StageData> JQ_StageData::a_vRequired() const
{
    NotBuilt();
    return nullptr;
}
