#pragma once

#include "game/foundation/JQ_Components.h"

// The result of a run of consecutive stages.
class JQ_ContinuityExploreResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ContinuityExploreResultCtrl, JQ_SimpleComp)
public:
    void ShowContentsLabel();
};
