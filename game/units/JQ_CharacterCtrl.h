#pragma once

#include "game/units/JQ_AnimatableUnit.h"

// A player's character in a 3D scene.
class JQ_CharacterCtrl : public JQ_AnimatableUnit {
    ENGINE_CLASS(JQ_CharacterCtrl, JQ_AnimatableUnit)
};
