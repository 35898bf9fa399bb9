#pragma once

#include "game/units/JQ_MoveableUnit.h"

// A monster of a stage: a moveable unit that never runs at dash speed.
class JQ_MonsterCtrl : public JQ_MoveableUnit {
    ENGINE_CLASS(JQ_MonsterCtrl, JQ_MoveableUnit)
public:
    bool CanDash(glm::vec3 vPOS) override;
    void Dash() override;
};
