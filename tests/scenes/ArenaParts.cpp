/*
 * Walks a figure to a goal on the navigation mesh, turns it to a target and plays an attack whose
 * events switch the blade's box volume on and off. OnFrame takes m_step from Waiting through
 * Walking to Swinging, and DisableWeapon ends it at Done. The target knows the blade by its
 * object's name alone, so the name given in MakeWeapon must match the one tested in
 * OnTriggerEnter.
 */
#include "tests/scenes/ArenaParts.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"

ENGINE_DESCRIBE(solvane::journeys::ArenaFigure, FIELD(m_goal), FIELD(m_target), FIELD(m_status),
                METHOD(EnableWeapon), METHOD(DisableWeapon))
ENGINE_DESCRIBE(solvane::journeys::ArenaTarget, FIELD(m_status), METHOD(OnTriggerEnter))

namespace solvane::journeys {
namespace {

constexpr float kArrived = 0.3f;
constexpr int kAttack = 200;
// The blade is hung half of this, 0.45, below the hand, so that its upper end rather than its
// middle meets the hand.
constexpr float kBladeLength = 0.9f;

} // namespace

void ArenaFigure::MakeWeapon()
{
    auto hand = GetObject()->Find("root/hips/spine/arm_r/hand_r");
    auto blade = engine::Object::Create("weapon", hand);
    // Hangs from the hand along the arm.
    blade->SetLocalPosition({0.0f, -kBladeLength * 0.5f, 0.0f});
    auto volume = blade->AddComponent<engine::BoxCollider>();
    volume->SetSize({0.12f, kBladeLength, 0.12f});
    // Off until EnableWeapon, so that the blade scores no hit while the figure walks.
    volume->SetEnabled(false);
    m_weapon = volume;
    auto mesh = blade->AddComponent<engine::MeshFilter>();
    mesh->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveShape::Box, {0.08f, kBladeLength, 0.08f}));
    blade->AddComponent<engine::MeshRenderer>();
}

void ArenaFigure::OnStart()
{
    MakeWeapon();
}

// Sets off once the agent stands on the scene's mesh.
void ArenaFigure::SetOff()
{
    auto agent = GetObject()->GetComponent<engine::NavAgent>();
    // The step stays Waiting here, so OnFrame tries again on the next frame.
    if (!agent->IsOnNavMesh()) {
        return;
    }
    // Without a route the step goes straight to Done, and OnFrame does not ask again.
    if (!agent->SetDestination(m_goal->Position())) {
        Show("No way to the goal");
        m_step = Step::Done;
        return;
    }
    GetObject()->GetComponent<engine::Animator>()->SetInteger(engine::NameHash("m_iMoveState"), 1);
    Show(fmt::format("Walking round the rock ({} corners)", agent->PathCorners().size()));
    m_step = Step::Walking;
}

void ArenaFigure::OnFrame()
{
    if (m_step == Step::Waiting) {
        SetOff();
        return;
    }
    if (m_step != Step::Walking) {
        return;
    }
    auto agent = GetObject()->GetComponent<engine::NavAgent>();
    const auto goal = m_goal->Position();
    const auto offset = agent->Position() - goal;
    // Height is left out: an offset of (0.2, 1.0, 0.2) is about 0.28 along the ground and counts
    // as arrived. An agent that no longer has a path goes on to the swing whatever its distance.
    if (agent->HasPath() && glm::length(glm::vec2(offset.x, offset.z)) > kArrived) {
        return;
    }
    agent->ResetPath();
    auto target = m_target->Position();
    // Aiming at a point of the figure's own height turns it without tilting it up or down.
    target.y = GetObject()->Position().y;
    GetObject()->LookAt(target);
    auto animator = GetObject()->GetComponent<engine::Animator>();
    animator->SetInteger(engine::NameHash("m_iMoveState"), 0);
    animator->SetInteger(engine::NameHash("m_iAnimState"), kAttack);
    m_step = Step::Swinging;
    Show("Swinging");
}

void ArenaFigure::EnableWeapon(int index)
{
    m_weapon->SetEnabled(true);
}

void ArenaFigure::DisableWeapon()
{
    m_weapon->SetEnabled(false);
    // OnFrame acts only in Waiting and Walking, so the figure swings once per scene.
    m_step = Step::Done;
}

void ArenaFigure::Show(const std::string& text)
{
    if (m_status) {
        m_status->SetText(text);
    }
}

void ArenaTarget::OnTriggerEnter(engine::Ref<engine::Collider> other)
{
    // Only the weapon's volume counts, not the figure walking by.
    if (!other || other->GetObject()->Name() != "weapon") {
        return;
    }
    ++m_hits;
    if (m_status) {
        m_status->SetText(fmt::format("Hit {}", m_hits));
    }
}

} // namespace solvane::journeys
