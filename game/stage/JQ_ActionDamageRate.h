#pragma once

#include "game/stage/JQ_ActionBase.h"

// Sets the stage's damage rate to p0 percent.
class JQ_ActionDamageRate : public JQ_ActionBase {
public:
    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    // p0 / 100; 1 without a parameter.
    float a_fDamageRate() const;
};
