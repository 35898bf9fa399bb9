#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/units/JQ_CamTYPE.h"

class JQ_UnitBase;

// The follow camera of a scene with units.
class JQ_CameraCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_CameraCtrl, JQ_Component)
public:
    JQ_CamTYPE a_eCamTYPE() const;
    // Degrees.
    float a_fDIR() const;
    float a_fCenterDIR() const;
    // The centre unit's world position; zero without one.
    glm::vec3 a_vCenterPOS() const;
    // None without a centre unit.
    JQ_UnitType a_eCenterTYPE() const;
    // 0 without a centre unit.
    std::int64_t a_lCenterID() const;
    // Switches the camera on and follows the unit.
    void SetCamTarget(Ref<JQ_UnitBase> vUnit);
};
