#pragma once

#include "game/foundation/JQ_Components.h"

// The champion statue explanation.
class JQ_SculptureExplanCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SculptureExplanCtrl, JQ_SimpleComp)
public:
    void ResetSculptureExplan(Shared<Callback> vApplyBuffDelegate);
};
