#pragma once

#include "game/data/charts/JQ_ChartData.h"

class JQ_StageBotData;
class JQ_BattleFieldData;

// One stage.
class JQ_StageData : public JQ_ChartData {
public:
    // Links the stage's drop group and its required, previous and next stages.
    void ArrangeData();
    void EntryBotData(Shared<JQ_StageBotData> vData);
    void EntryBattleFieldData(Shared<JQ_BattleFieldData> vData);
};
