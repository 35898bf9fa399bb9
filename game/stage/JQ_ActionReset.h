#pragma once

#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionResetType.h"

// Resets triggers or actions of the controller that receives it.
class JQ_ActionReset : public JQ_ActionBase {
public:
    JQ_ActionResetType a_eResetType() const;
};
