#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"

class JQ_UnitBase;

// A part of a billboard that is turned towards the camera each frame; with
// m_useEulerTrans only its yaw is kept, turned round so a flat sprite shows its face.
class JQ_BillboardITEM {
public:
    JQ_BillboardITEM(Ref<engine::Object> vTrans, bool useEulerTrans)
        : m_vTrans(std::move(vTrans)), m_useEulerTrans(useEulerTrans)
    {
    }

    Ref<engine::Object> m_vTrans;
    bool m_useEulerTrans = false;
};

// A widget that floats above a unit in the 3D scene: a world object of its own that
// glides towards a point over the unit's head and keeps its parts facing the camera.
class JQ_BillboardCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_BillboardCtrl, JQ_Component)
public:
    const Ref<engine::Object>& a_vCamera() const { return m_vCamera; }
    void a_vCamera(Ref<engine::Object> vCamera) { m_vCamera = std::move(vCamera); }
    const Ref<JQ_UnitBase>& a_vHostUnit() const { return m_vHostUnit; }
    void a_vHostUnit(Ref<JQ_UnitBase> vHostUnit) { m_vHostUnit = std::move(vHostUnit); }
    // The height over the host's head the widget docks at.
    float a_fDockingPOS() const { return m_fDockingPOS; }
    void a_fDockingPOS(float fPos) { m_fDockingPOS = fPos; }

    virtual void UpdatePosition();
    virtual void UpdateDirection();
    // Adds a part to turn towards the camera.
    virtual void EntryTranform(Ref<engine::Object> vTrans, bool useEulerTrans);
    // The point above the unit's head, as seen from the camera; the billboard's own
    // position without a unit.
    virtual glm::vec3 CalcPOS(Ref<JQ_UnitBase> vHost);
    // Moves the widget at once to its place above the unit.
    virtual void ResetPosition(Ref<JQ_UnitBase> vHost);
    void CleanupBundle();

protected:
    void OnLateFrame() override;

    const std::vector<Ref<engine::Object>>& a_vTransform1() const { return m_vTransform1; }
    const std::vector<Ref<engine::Object>>& a_vTransform2() const { return m_vTransform2; }

private:
    Ref<engine::Object> m_vCamera;
    Ref<JQ_UnitBase> m_vHostUnit;
    std::vector<JQ_BillboardITEM> m_vTransformBundle;
    std::vector<Ref<engine::Object>> m_vTransform1;
    std::vector<Ref<engine::Object>> m_vTransform2;
    float m_fDockingPOS = 1.0f;
    float m_fFollowSpeed = 0.0f;
};
