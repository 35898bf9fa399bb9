/*
 * Builds the small world that the unit tests run in: a flat square floor for navigation, a screen,
 * and on request monsters, weapons and a fall zone. SetUp must come first, since monsters switch
 * on an agent that needs the current navigation mesh. A monster is wired to a collider host and a
 * body, and a weapon made for it shares that host, which is how a touch finds its owner. Private
 * members are filled by name through FieldOf.
 */
#include "tests/unit/units/FieldFixture.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"

ENGINE_DESCRIBE(solvane::testing::JQ_FieldMonster)

namespace solvane::testing {

namespace {

engine::Shared<engine::NavMesh> Floor()
{
    // Baked once for the whole test run and kept as bytes; each call loads a mesh of its own from
    // them.
    static const std::vector<std::uint8_t> vBytes = [] {
        engine::NavBuildInput vInput;
        const float f = kFieldHalf;
        vInput.AddQuad({-f, 0, -f}, {-f, 0, f}, {f, 0, f}, {f, 0, -f}, true);
        engine::NavBuildSettings vSettings;
        // The same radius that Monster gives its agents, so the baked floor fits them.
        vSettings.agentRadius = 0.5f;
        auto vBaked = engine::BakeNavMesh(vInput, vSettings);
        return vBaked ? vBaked.Value() : std::vector<std::uint8_t>{};
    }();
    auto vLoaded = engine::NavMesh::Load(vBytes);
    // A failed load gives null, which the ASSERT in SetUp turns into a failed test.
    return vLoaded ? vLoaded.Value() : nullptr;
}

} // namespace

// Ends the spawn animation and gives all the animation states the same value, so that no change of
// state is left waiting.
void JQ_FieldMonster::Settle(int iAnimState)
{
    m_bIsSpawnANI = false;
    m_iActiveAnimState = iAnimState;
    m_iLazeAnimState = iAnimState;
    m_iCurAnimState = iAnimState;
    m_iModelState = iAnimState;
}

JQ_HitResult JQ_FieldMonster::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    // A scripted result replaces the real handling altogether; without one the monster reacts as
    // in the game. Both are recorded.
    const JQ_HitResult eResult = m_eScripted ? *m_eScripted : JQ_MonsterCtrl::OnHIT(vAttack);
    m_vHits.push_back(eResult);
    return eResult;
}

void FieldTest::SetUp()
{
    WorldTest::SetUp();
    engine::NavMesh::SetCurrent(Floor());
    ASSERT_TRUE(engine::NavMesh::Current());
    m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBaseEx>();
}

void FieldTest::TearDown()
{
    // The world goes first, while the mesh its agents use is still current.
    WorldTest::TearDown();
    engine::NavMesh::SetCurrent(nullptr);
}

Ref<JQ_FieldMonster> FieldTest::Monster(const std::string& strName, glm::vec3 vPOS)
{
    auto vOBJ = engine::Object::Create(strName);
    vOBJ->SetPosition(vPOS);
    auto vAgent = vOBJ->AddComponent<engine::NavAgent>();
    vAgent->SetSpeed(3.0f);
    vAgent->SetRadius(0.5f);
    vAgent->SetHeight(2.0f);
    // Off while the unit is put together; EnableNavAgent turns it on below, once the record is
    // set.
    vAgent->SetEnabled(false);
    vOBJ->AddComponent<engine::RigidBody>()->SetUseGravity(false);
    auto vHost = vOBJ->AddComponent<JQ_ColliderHostCtrl>();

    auto vBodyOBJ = engine::Object::Create("Body", vOBJ);
    vBodyOBJ->AddComponent<engine::CapsuleCollider>();
    auto vBody = vBodyOBJ->AddComponent<JQ_ColliderCtrl>();
    FieldOf<Ref<JQ_ColliderHostCtrl>>(vBody, "m_vColliderHost") = vHost;

    auto vUnit = vOBJ->AddComponent<JQ_FieldMonster>();
    // The links run both ways: body to host, host to unit, and unit to host. A weapon later takes
    // its host from the unit.
    FieldOf<Ref<JQ_UnitBase>>(vHost, "m_vHostUnit") = vUnit;
    vUnit->a_vColliderHost(vHost);
    vUnit->ResetDB(Shared<JQ_UnitDB>::Make(), nullptr, vPOS, vPOS, glm::vec3(0.0f), -1, 0);
    // Comes after ResetDB, which gives the unit its record.
    vUnit->a_iHP(100);
    vUnit->EnableNavAgent(true);
    vUnit->ResetPOS(vPOS);
    vUnit->Settle();
    vUnit->RegUNIT(0);
    return vUnit;
}

Ref<JQ_ColliderCtrl> FieldTest::Weapon(const Ref<JQ_UnitBase>& vUnit, JQ_PushDIR ePushDIR, float fVelocity,
                                       float fTime, JQ_RelationType eRelation)
{
    auto vOBJ = engine::Object::Create("Weapon", vUnit->GetObject());
    // Off until the test swings it, so that it touches nothing while its fields are being set.
    vOBJ->SetActive(false);
    vOBJ->AddComponent<engine::BoxCollider>();
    auto vWeapon = vOBJ->AddComponent<JQ_ColliderCtrl>();
    FieldOf<Ref<JQ_ColliderHostCtrl>>(vWeapon, "m_vColliderHost") = vUnit->a_vColliderHost();
    FieldOf<JQ_PushDIR>(vWeapon, "m_ePushDIR") = ePushDIR;
    FieldOf<float>(vWeapon, "m_fPushVelocity") = fVelocity;
    FieldOf<float>(vWeapon, "m_fPushTime") = fTime;
    FieldOf<JQ_RelationType>(vWeapon, "m_eRelationType") = eRelation;
    vWeapon->a_bIsWeapon(true);
    return vWeapon;
}

Ref<JQ_ColliderObjCtrl> FieldTest::FallZone(float fSideForce, int iSideForceType)
{
    auto vOBJ = engine::Object::Create("FallZone");
    vOBJ->SetActive(false);
    vOBJ->SetPosition({11.5f, 0.0f, 0.0f});
    // Its local x axis turned onto world +z gives the side force its direction.
    vOBJ->SetEulerAngles({0.0f, -90.0f, 0.0f});
    auto vBox = vOBJ->AddComponent<engine::BoxCollider>();
    // After the turn the 40 runs along world z and the 5 along x, so around 11.5 the zone covers x
    // from 9 to 14.
    vBox->SetSize({40.0f, 6.0f, 5.0f});
    auto vZone = vOBJ->AddComponent<JQ_ColliderObjCtrl>();
    FieldOf<JQ_AreaType>(vZone, "m_eAreaType") = JQ_AreaType::Fall;
    FieldOf<float>(vZone, "m_fSideForce") = fSideForce;
    FieldOf<JQ_SideForceType>(vZone, "m_eSideForce") = static_cast<JQ_SideForceType>(iSideForceType);
    // Switched on last, so the area and its side force are set before a unit can enter.
    vOBJ->SetActive(true);
    return vZone;
}

} // namespace solvane::testing
