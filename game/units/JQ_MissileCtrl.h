#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_AnimatableUnit;

// A projectile of an effect that flies to its target.
class JQ_MissileCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_MissileCtrl, JQ_Component)
public:
    void a_vTarget(Ref<JQ_AnimatableUnit> vTarget);
};
