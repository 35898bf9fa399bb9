/*
 * Keeps a billboard over its host unit and its parts turned to the camera. Each late frame moves
 * it first and turns it second, so the parts face the camera from the place just reached.
 */
#include "game/hud/JQ_BillboardCtrl.h"

#include <glm/geometric.hpp>

#include "engine/core/VectorMath.h"
#include "engine/scene/World.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_BillboardCtrl, FIELD(m_vTransform1), FIELD(m_vTransform2), FIELD(m_fDockingPOS),
                FIELD(m_fFollowSpeed))

void JQ_BillboardCtrl::OnLateFrame()
{
    JQ_Component::OnLateFrame();
    UpdatePosition();
    UpdateDirection();
}

glm::vec3 JQ_BillboardCtrl::CalcPOS(Ref<JQ_UnitBase> vHost)
{
    if (!vHost) {
        return GetObject()->Position();
    }
    // For a height of 2 and a docking distance of 1 under a level camera, the point lies 3 above
    // the unit's origin.
    const glm::vec3 vHead = vHost->GetObject()->Position() + glm::vec3(0.0f, 1.0f, 0.0f) * vHost->a_fHeight();
    const glm::vec3 vUp = m_vCamera ? m_vCamera->Up() : glm::vec3(0.0f, 1.0f, 0.0f);
    return vHead + vUp * m_fDockingPOS;
}

void JQ_BillboardCtrl::ResetPosition(Ref<JQ_UnitBase> vHost)
{
    if (vHost) {
        GetObject()->SetPosition(CalcPOS(vHost));
    }
}

void JQ_BillboardCtrl::UpdatePosition()
{
    auto vSelf = GetObject();
    const glm::vec3 vPOS = vSelf->Position();
    const glm::vec3 vDIR = CalcPOS(m_vHostUnit) - vPOS;
    const float fSquared = glm::dot(vDIR, vDIR);
    // Leaves before the division by the distance below, which would be zero on arrival.
    if (fSquared < 1e-10f) {
        return;
    }
    // The share of the way covered this frame: 0.1 of travel over a distance of 0.4 gives 0.25.
    // The cap at 1 prevents overshooting.
    float fStep = engine::Time::Delta() * m_fFollowSpeed / std::sqrt(fSquared);
    if (fStep > 1.0f) {
        fStep = 1.0f;
    }
    vSelf->SetPosition(vPOS + vDIR * fStep);
}

void JQ_BillboardCtrl::UpdateDirection()
{
    if (!m_vCamera) {
        return;
    }
    const glm::vec3 vCameraPOS = m_vCamera->Position();
    const glm::vec3 vCameraUp = m_vCamera->Up();
    for (const auto& vItem : m_vTransformBundle) {
        if (!vItem.m_vTrans) {
            continue;
        }
        vItem.m_vTrans->LookAt(vCameraPOS, vCameraUp);
        if (vItem.m_useEulerTrans) {
            const float fYaw = vItem.m_vTrans->LocalEulerAngles().y;
            vItem.m_vTrans->SetLocalEulerAngles(glm::vec3(0.0f, fYaw - 180.0f, 0.0f));
        }
    }
}

void JQ_BillboardCtrl::EntryTranform(Ref<engine::Object> vTrans, bool useEulerTrans)
{
    m_vTransformBundle.emplace_back(std::move(vTrans), useEulerTrans);
}

void JQ_BillboardCtrl::CleanupBundle()
{
    m_vTransformBundle.clear();
}
