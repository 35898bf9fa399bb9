#pragma once

#include "game/ui/JQ_UIBaseEx.h"

// The town hub.
class JQ_SquareUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_SquareUI, JQ_UIBaseEx)
public:
    void RaidPrepareBegin();
};
