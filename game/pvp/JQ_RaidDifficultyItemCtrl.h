#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

class JQ_StageData;

// One difficulty entry of the raid preparation list.
class JQ_RaidDifficultyItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidDifficultyItemCtrl, JQ_SimpleComp)
public:
    // Stores the difficulty, its stage row and the select callback and redraws the entry.
    void ResetITEM(JQ_RaidStageDifficulty eDifficulty, Shared<JQ_StageData> vStageData,
                   Shared<Callback> vSelect);
};
