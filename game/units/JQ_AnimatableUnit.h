#pragma once

#include "game/units/JQ_UnitBase.h"

// A unit with animation states.
class JQ_AnimatableUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_AnimatableUnit, JQ_UnitBase)
public:
    void RunTO(Ref<JQ_AnimatableUnit> vGOAL);
    // Both the active and the queued animation state allow control.
    bool CanControl();
};
