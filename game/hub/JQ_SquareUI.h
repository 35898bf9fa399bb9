#pragma once

#include "game/net/JQ_UIBaseMMO.h"

// The town hub.
class JQ_SquareUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_SquareUI, JQ_UIBaseMMO)
public:
    // The preparation windows of the play modes.
    void RaidPrepareBegin();
    void SubjugatePrepareBegin();
    void BattlefieldPrepareBegin();
    void DayDungeonPrepareBegin();
    void KayaPrepareBegin();
    void ArenaPrepareBegin();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
};
