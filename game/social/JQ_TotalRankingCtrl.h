#pragma once

#include "game/foundation/JQ_Components.h"

// The ranking popup.
class JQ_TotalRankingCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TotalRankingCtrl, JQ_SimpleComp)
public:
    void InitRanking();
    // Reloads the guild ranking page when the guild category is shown.
    void TryResetGuildRanking();
};
