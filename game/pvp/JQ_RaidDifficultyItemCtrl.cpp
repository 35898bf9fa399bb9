#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RaidDifficultyItemCtrl)

void JQ_RaidDifficultyItemCtrl::ResetITEM(JQ_RaidStageDifficulty eDifficulty, Shared<JQ_StageData> vStageData,
                                          Shared<Callback> vSelect)
{
    NotBuilt();
}
