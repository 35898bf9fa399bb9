#pragma once

#include "game/ui/JQ_UIBaseEx.h"

// The town hub.
class JQ_SquareUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_SquareUI, JQ_UIBaseEx)
public:
    void RaidPrepareBegin();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
};
