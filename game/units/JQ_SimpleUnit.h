#pragma once

#include "game/units/JQ_UnitBase.h"

// A unit without animation or movement (a breakable object, a base); the scene root
// still drives it, so it switches its own per-frame calls off.
class JQ_SimpleUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_SimpleUnit, JQ_UnitBase)
protected:
    void OnCreate() override;
};
