#pragma once

#include "game/foundation/JQ_Components.h"

// The kick-vote popup of the in-stage panel.
class JQ_KickVoteCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_KickVoteCtrl, JQ_SimpleComp)
public:
    // Restarts the vote's 10-second countdown.
    void ResetUI();
};
