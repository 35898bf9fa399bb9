#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// How far around its object an agent looks for the mesh when it is switched on or warped.
constexpr glm::vec3 kSnapExtents{2.0f, 4.0f, 2.0f};
// Closer than this (horizontally) counts as standing on a corner.
constexpr float kArrived = 1e-3f;

float Horizontal(glm::vec3 v)
{
    return std::sqrt(v.x * v.x + v.z * v.z);
}

} // namespace

// Moves every agent once a frame, in the order they were first switched on, then
// keeps agents that meet apart by their avoidance priorities.
class NavAgentSystem {
public:
    static NavAgentSystem& Get()
    {
        static auto* instance = new NavAgentSystem();
        return *instance;
    }

    void Register(NavAgent& agent) { m_agents.push_back(agent.weak_from_this()); }

private:
    NavAgentSystem()
    {
        World::AddPhaseHook(FramePhase::Animation, [] { Get().Pass(Time::Delta()); });
    }

    void Pass(float seconds)
    {
        std::erase_if(m_agents, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
        std::vector<std::shared_ptr<NavAgent>> active;
        for (const auto& weak : std::vector<std::weak_ptr<Component>>(m_agents)) {
            auto agent = std::static_pointer_cast<NavAgent>(weak.lock());
            if (agent && agent->IsActiveAndEnabled()) {
                agent->Step(seconds);
                if (agent->IsOnNavMesh()) {
                    active.push_back(std::move(agent));
                }
            }
        }
        Separate(active);
    }

    static void Separate(const std::vector<std::shared_ptr<NavAgent>>& agents)
    {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            for (std::size_t j = i + 1; j < agents.size(); ++j) {
                Separate(*agents[i], *agents[j]);
            }
        }
    }

    static void Separate(NavAgent& a, NavAgent& b)
    {
        const float reach = a.m_radius + b.m_radius;
        glm::vec3 offset = b.m_position - a.m_position;
        offset.y = 0.0f;
        const float distance = Horizontal(offset);
        if (reach <= 0.0f || distance >= reach || std::abs(b.m_position.y - a.m_position.y) > a.m_height) {
            return;
        }
        const glm::vec3 away = distance > 1e-5f ? offset / distance : glm::vec3(1.0f, 0.0f, 0.0f);
        const float overlap = reach - distance;
        float shareA = 0.5f;
        if (a.m_avoidancePriority != b.m_avoidancePriority) {
            shareA = a.m_avoidancePriority > b.m_avoidancePriority ? 1.0f : 0.0f;
        }
        if (shareA > 0.0f && a.MoveTowards(a.m_position - away * (overlap * shareA)) > 0.0f) {
            a.WriteTransform();
        }
        if (shareA < 1.0f && b.MoveTowards(b.m_position + away * (overlap * (1.0f - shareA))) > 0.0f) {
            b.WriteTransform();
        }
    }

    std::vector<std::weak_ptr<Component>> m_agents;
};

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::SetAvoidancePriority(int priority)
{
    m_avoidancePriority = std::clamp(priority, 0, 99);
}

glm::vec3 NavAgent::Destination() const
{
    return HasPath() ? m_destination : m_position;
}

bool NavAgent::SetDestination(glm::vec3 point)
{
    auto mesh = NavMesh::Current();
    if (!IsOnNavMesh() || !mesh || Ref<NavMesh>(mesh) != m_mesh) {
        return false;
    }
    auto path = mesh->CalculatePath(m_position, point);
    if (path.status == NavPathStatus::Invalid) {
        m_corners.clear();
        return false;
    }
    // The first corner is where the agent stands.
    m_corners.assign(path.corners.begin() + 1, path.corners.end());
    m_destination = path.corners.back();
    return true;
}

void NavAgent::ResetPath()
{
    m_corners.clear();
}

void NavAgent::SetVelocity(glm::vec3 velocity)
{
    m_requestedVelocity = velocity;
    m_hasRequestedVelocity = true;
}

bool NavAgent::Warp(glm::vec3 position)
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    m_corners.clear();
    return Snap(position);
}

void NavAgent::OnEnable()
{
    if (!m_registered) {
        m_registered = true;
        NavAgentSystem::Get().Register(*this);
    }
    m_corners.clear();
    m_hasRequestedVelocity = false;
    if (auto object = GetObject().TryLock()) {
        Snap(object->Position());
    }
}

void NavAgent::OnDisable()
{
    m_corners.clear();
    m_velocity = glm::vec3(0.0f);
    m_hasRequestedVelocity = false;
}

bool NavAgent::Snap(glm::vec3 point)
{
    auto mesh = NavMesh::Current();
    m_mesh = Ref<NavMesh>(mesh);
    auto found = mesh ? mesh->Locate(point, glm::max(kSnapExtents, glm::vec3(m_radius, m_height, m_radius)))
                      : std::nullopt;
    m_onMesh = found.has_value();
    if (!found) {
        return false;
    }
    m_polygon = found->polygon;
    m_position = found->position;
    WriteTransform();
    return true;
}

void NavAgent::WriteTransform()
{
    if (auto object = GetObject().TryLock()) {
        object->SetPosition(m_position);
    }
}

void NavAgent::Step(float seconds)
{
    auto mesh = NavMesh::Current();
    if (Ref<NavMesh>(mesh) != m_mesh) {
        // A new scene's mesh: stand on it if it is under the agent.
        m_corners.clear();
        if (auto object = GetObject().TryLock()) {
            Snap(object->Position());
        }
    }
    const bool hadVelocity = std::exchange(m_hasRequestedVelocity, false);
    if (!mesh || !m_onMesh) {
        m_velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 start = m_position;
    if (hadVelocity) {
        if (MoveTowards(m_position + m_requestedVelocity * seconds) > 0.0f) {
            WriteTransform();
        }
    } else if (HasPath()) {
        FollowPath(seconds);
    }
    m_velocity = seconds > 0.0f ? (m_position - start) / seconds : glm::vec3(0.0f);
}

void NavAgent::FollowPath(float seconds)
{
    const glm::vec3 start = m_position;
    float budget = m_speed * seconds;
    bool replanned = false;
    while (budget > 0.0f && !m_corners.empty()) {
        const glm::vec3 corner = m_corners.front();
        const float distance = Horizontal(corner - m_position);
        if (distance <= kArrived) {
            m_corners.erase(m_corners.begin());
            continue;
        }
        const float step = std::min(budget, distance);
        const float moved = MoveTowards(m_position + (corner - m_position) * (step / distance));
        budget -= step;
        if (moved < step * 0.5f) {
            // Pushed off the straight line by another agent: find the way again, once.
            if (replanned || !SetDestination(m_destination)) {
                break;
            }
            replanned = true;
        } else if (step >= distance) {
            m_corners.erase(m_corners.begin());
        }
    }
    if (m_position != start) {
        WriteTransform();
        TurnTowards(m_position - start, seconds);
    }
}

void NavAgent::TurnTowards(glm::vec3 direction, float seconds)
{
    auto object = GetObject().TryLock();
    if (!object || Horizontal(direction) < 1e-6f) {
        return;
    }
    const float target = glm::degrees(std::atan2(direction.x, direction.z));
    const glm::vec3 forward = object->Forward();
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    float turn = std::remainder(target - current, 360.0f);
    const float most = m_angularSpeed * seconds;
    turn = std::clamp(turn, -most, most);
    object->SetRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0.0f, 1.0f, 0.0f)));
}

float NavAgent::MoveTowards(glm::vec3 target)
{
    auto mesh = NavMesh::Current();
    if (!mesh) {
        return 0.0f;
    }
    const glm::vec3 before = m_position;
    const auto moved = mesh->MoveAlong(NavLocation{m_polygon, m_position}, target);
    m_polygon = moved.polygon;
    m_position = moved.position;
    return Horizontal(m_position - before);
}

} // namespace engine

ENGINE_DESCRIBE(engine::NavAgent, FIELD(m_speed), FIELD(m_angularSpeed), FIELD(m_radius), FIELD(m_height),
                FIELD(m_avoidancePriority))
