#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/units/JQ_AnimatableUnit.h"

namespace engine {
class Collider;
class NavAgent;
class RigidBody;
class NavMesh;
struct NavPath;
} // namespace engine

class JQ_ColliderCtrl;
class JQ_Grip;
enum class JQ_HitResult : std::uint8_t;
enum class JQ_JoyCMD : std::uint8_t;
enum class JQ_SpawnType : std::uint8_t;

// A unit that walks on the scene's navigation mesh. It keeps its last point on the mesh
// apart from its own position, which a push or a throw may carry beyond an edge; over
// a fall zone such a unit falls and dies.
class JQ_MoveableUnit : public JQ_AnimatableUnit {
    ENGINE_CLASS(JQ_MoveableUnit, JQ_AnimatableUnit)
public:
    static constexpr int m_iAnimMove = 1;
    static constexpr int m_iAnimDash = 2;
    static constexpr int m_iAnimDodge = 10;
    static constexpr int m_iAnimFall = 405;
    // Avoidance priorities while holding a Mount grip, and while dashing or holding a
    // Throw grip.
    static constexpr int m_iNavPriorityMAX = 99;
    static constexpr int m_iNavPriorityMIN = 0;
    // Least squared horizontal change of the destination that is applied.
    static constexpr float m_fEpsilon = 0.001f;
    // How far the AI backs off when too close.
    static constexpr float m_fRetreat = 10.0f;

    bool a_bUseNavMesh() const { return m_bUseNavMesh; }
    void a_bUseNavMesh(bool bUseNavMesh) { m_bUseNavMesh = bUseNavMesh; }
    int a_iMoveState() const { return m_iMoveState; }
    glm::vec3 a_vNavPOS() const { return m_vNavPOS; }
    glm::vec3 a_vUnitPOS() const { return m_vUnitPOS; }
    glm::vec3 a_vPushDIR() const { return m_vPushDIR; }
    float a_fPushTime() const { return m_fPushTime; }
    float a_fMoveSpeed() const { return m_fMoveSpeed; }
    float a_fDashSpeed() const { return m_fDashSpeed; }
    const Ref<engine::NavAgent>& a_vNavAgent() const { return m_vNavAgent; }
    const Ref<engine::RigidBody>& a_vRigidbody() const { return m_vRigidbody; }

    // 0 none, 1 Move, 2 Dash: the agent's speed and the animator's move state.
    virtual void SetMoveState(int iMoveState);
    virtual void ResetDestination(glm::vec3 vTarget);
    virtual void UpdatePush();
    // Push cleared, then the path.
    virtual void ResetMoveFactors();
    virtual void ResetPath();
    // Walk or run for an AI approach.
    virtual void Dash();
    virtual void DoPUSH(Ref<JQ_ColliderCtrl> vAttack);
    virtual void DoCheckFall();
    // At the end of the frame, a unit beyond a fall edge starts to die.
    virtual engine::Routine DoCheckFALL();
    virtual void DoDODGE();
    virtual void FreezePOS(bool bX, bool bY, bool bZ);
    virtual void FreezeROT(bool bX, bool bY, bool bZ);

    // The unit's own position has left the walkable mesh.
    bool CheckFall() override;
    bool DoDIE() override;
    bool CanPushed() override;
    bool CanLookAt() override;
    float GetRadius() override;
    float GetHeight() override;
    JQ_SpawnType GetSpawnType() override;
    void ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS, glm::vec3 vPOS,
                 glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend) override;
    void ResetPOS(glm::vec3 vPOS) override;
    void MoveTO(glm::vec3 vPOS) override;
    void OnLateUPDATE() override;
    JQ_HitResult OnHIT(Ref<JQ_ColliderCtrl> vAttack) override;
    bool CanControl() override;
    // A straight trace along the mesh to the point meets no edge.
    bool CanDash(glm::vec3 vPOS) override;
    bool IsDead() override;
    bool DoGrabHit(glm::vec3 vAttack, int iBlend) override;
    void UpdateNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR) override;
    void DoJoyCMD(JQ_JoyCMD eJoyCMD) override;
    JQ_JoyCMD GetJoyCMD() override;
    Ref<JQ_AnimatableUnit> UpdateAI() override;
    void LookAt(Ref<JQ_AnimatableUnit> vTarget) override;
    bool ApplyRevise() override;
    void OnChangeActiveAnimState(int iActiveAnimState) override;
    Shared<JQ_Grip> OnGrabPull(int iGrab) override;
    void ReleaseAllGrab() override;
    void EnableNavAgent(bool bEnable) override;
    void OnFinishGrip(Shared<JQ_Grip> vGrip) override;
    // A revived unit that fell stops falling and stands on the mesh again.
    void Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl) override;

protected:
    void OnCreate() override;

private:
    // The agent is there and switched on.
    bool IsNavAgentOn() const;
    // The unit's model root, or its own object.
    Ref<engine::Object> RootObject() const;
    void SetNavPriority(int iPriority);

    static inline const int m_iParamMoveState = engine::NameHash("m_iMoveState");
    static inline bool m_bMoveableAnimStateReady = false;
    static const std::vector<AnimPair> m_vMoveableAnimState;

    float m_fDashSpeed = 0.0f;
    Ref<engine::Collider> m_vCollider;
    bool m_bUseNavMesh = true;
    int m_iMoveState = 0;
    int m_iNavPriority = 0;
    glm::vec3 m_vPushDIR{0.0f};
    glm::vec3 m_vNavPOS{0.0f};
    glm::vec3 m_vUnitPOS{0.0f};
    float m_fMoveSpeed = 0.0f;
    float m_fPushTime = 0.0f;
    Ref<engine::NavAgent> m_vNavAgent;
    std::shared_ptr<engine::NavPath> m_vNavPath;
    // The ends and mesh m_vNavPath was last worked out for.
    std::weak_ptr<engine::NavMesh> m_vPathMesh;
    glm::vec3 m_vPathFrom{0.0f};
    glm::vec3 m_vPathTo{0.0f};
    Ref<engine::RigidBody> m_vRigidbody;
};
