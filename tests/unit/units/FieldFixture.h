#pragma once

// A walkable floor with a fall zone beyond one edge, and the moving units, weapons and
// bodies that fights on it are made of.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_HitResult.h"
#include "game/units/JQ_MonsterCtrl.h"
#include "game/units/JQ_PushDIR.h"
#include "game/units/JQ_RelationType.h"
#include "tests/support/WorldTest.h"

class JQ_ColliderCtrl;
class JQ_ColliderObjCtrl;
class JQ_UIBaseEx;

namespace solvane::testing {

// The floor runs from -10 to 10 on x and z at height 0; the fall zone covers x 9 to 14.
constexpr float kFieldHalf = 10.0f;

// A monster whose model reaches every requested state at once, without transitions.
class JQ_FieldMonster : public JQ_MonsterCtrl {
    ENGINE_CLASS(JQ_FieldMonster, JQ_MonsterCtrl)
public:
    // The spawn animation is over and the model stands in that state.
    void Settle(int iAnimState = m_iAnimIdle);
    // A withdrawn request (-1) leaves the model where it is.
    void SetAnimState(int iAnimState) override
    {
        if (iAnimState != m_iAnimNone) {
            m_iModelState = iAnimState;
        }
    }
    int GetCurrentAnimState() override { return m_iModelState; }
    int GetNextAnimState() override { return m_iAnimNone; }
    // The relation of its spawn row.
    JQ_RelationType GetRelationType() override { return m_eSide; }
    using JQ_MonsterCtrl::GetRelationType;
    void a_eSide(JQ_RelationType eSide) { m_eSide = eSide; }
    // Notes every hit it is asked to take; with a scripted answer it gives that one.
    JQ_HitResult OnHIT(Ref<JQ_ColliderCtrl> vAttack) override;
    std::optional<JQ_HitResult> m_eScripted;
    std::vector<JQ_HitResult> m_vHits;

private:
    JQ_RelationType m_eSide = JQ_RelationType::enemy;
    int m_iModelState = m_iAnimIdle;
};

class FieldTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A monster on its agent, with a body and a collider host, alive with 100 HP.
    Ref<JQ_FieldMonster> Monster(const std::string& strName, glm::vec3 vPOS);
    // An attack collider of the unit, switched off until placed.
    Ref<JQ_ColliderCtrl> Weapon(const Ref<JQ_UnitBase>& vUnit, JQ_PushDIR ePushDIR, float fVelocity,
                                float fTime, JQ_RelationType eRelation = JQ_RelationType::enemy);
    // The fall zone beyond the +x edge; its side force points along +z.
    Ref<JQ_ColliderObjCtrl> FallZone(float fSideForce = 0.0f, int iSideForceType = 0);

    // A described field of a component, for what only templates set.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    Ref<JQ_UIBaseEx> m_vScreen;
};

} // namespace solvane::testing
