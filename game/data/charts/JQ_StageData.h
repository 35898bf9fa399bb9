#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_Difficulty.h"

class JQ_StageBotData;
class JQ_BattleFieldData;

// One stage.
class JQ_StageData : public JQ_ChartData {
public:
    // Links the stage's drop group and its required, previous and next stages.
    void ArrangeData();
    void EntryBotData(Shared<JQ_StageBotData> vData);
    void EntryBattleFieldData(Shared<JQ_BattleFieldData> vData);
    // The localization key of the stage's name.
    const std::string& a_strNameKey() const;
    JQ_Difficulty a_eDifficulty() const;
    // The stage that must be cleared before this one; none without one.
    Shared<JQ_StageData> a_vRequired() const;
};
