#include "game/units/JQ_CameraCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_CameraCtrl)

JQ_CamTYPE JQ_CameraCtrl::a_eCamTYPE() const
{
    NotBuilt();
    return JQ_CamTYPE::free;
}

float JQ_CameraCtrl::a_fDIR() const
{
    NotBuilt();
    return 0.0f;
}

float JQ_CameraCtrl::a_fCenterDIR() const
{
    NotBuilt();
    return 0.0f;
}

glm::vec3 JQ_CameraCtrl::a_vCenterPOS() const
{
    NotBuilt();
    return glm::vec3(0.0f);
}

JQ_UnitType JQ_CameraCtrl::a_eCenterTYPE() const
{
    NotBuilt();
    return JQ_UnitType::None;
}

std::int64_t JQ_CameraCtrl::a_lCenterID() const
{
    NotBuilt();
    return 0;
}

void JQ_CameraCtrl::SetCamTarget(Ref<JQ_UnitBase> vUnit)
{
    NotBuilt();
}
