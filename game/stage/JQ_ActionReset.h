#pragma once

#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionResetType.h"

// Resets triggers or actions of the controller of the object that receives it: p0 is
// the reset kind, p1 onward the row ids (none: all of them).
class JQ_ActionReset : public JQ_ActionBase {
public:
    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    // p0; count without a parameter.
    JQ_ActionResetType a_eResetType() const;
};
