#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>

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
        // A step may switch agents on or off: it walks a copy of the list.
        m_walked.assign(m_agents.begin(), m_agents.end());
        m_active.clear();
        for (const auto& weak : m_walked) {
            auto agent = std::static_pointer_cast<NavAgent>(weak.lock());
            if (agent && agent->IsActiveAndEnabled()) {
                agent->Step(seconds);
                if (agent->IsOnNavMesh()) {
                    m_active.push_back(std::move(agent));
                }
            }
        }
        m_walked.clear();
        Separate();
        m_active.clear();
    }

    // Takes the pairs of active agents in order (first with second, first with third,
    // and so on), each pair seeing where the earlier pairs moved them. Only agents closer
    // than the widest reach can touch, so a grid of cells that wide hands each agent the
    // later ones near it, in the same order; an agent that moves to another cell asks
    // again for the rest.
    void Separate()
    {
        float widest = 0.0f;
        for (const auto& agent : m_active) {
            widest = std::max(widest, 2.0f * agent->m_radius);
        }
        if (m_active.size() < 2 || !(widest > 0.0f)) {
            return;
        }
        // A little wider than any reach, so that rounding never hides a pair.
        m_cellSize = widest * 1.01f;
        for (auto& [key, members] : m_cells) {
            members.clear();
        }
        if (m_cells.size() > 4 * m_active.size()) {
            m_cells.clear();
        }
        m_anywhere.clear();
        m_cellOf.resize(m_active.size());
        for (std::size_t i = 0; i < m_active.size(); ++i) {
            m_cellOf[i] = CellOf(m_active[i]->m_position);
            Members(m_cellOf[i]).push_back(static_cast<std::uint32_t>(i));
        }
        for (std::size_t i = 0; i < m_active.size(); ++i) {
            NavAgent& a = *m_active[i];
            Near(i, i);
            for (std::size_t k = 0; k < m_near.size(); ++k) {
                const std::size_t j = m_near[k];
                NavAgent& b = *m_active[j];
                const glm::vec3 bWas = b.m_position;
                Separate(a, b);
                if (b.m_position != bWas) {
                    Moved(j);
                }
                if (Moved(i)) {
                    Near(i, j);
                    k = static_cast<std::size_t>(-1);
                }
            }
        }
    }

    // A cell's key, or kAnywhere for a place too far out (or not a number) to have one.
    std::int64_t CellOf(glm::vec3 position) const
    {
        const float x = std::floor(position.x / m_cellSize);
        const float z = std::floor(position.z / m_cellSize);
        if (!(std::abs(x) < kCellLimit) || !(std::abs(z) < kCellLimit)) {
            return kAnywhere;
        }
        return Key(static_cast<std::int64_t>(x), static_cast<std::int64_t>(z));
    }

    static std::int64_t Key(std::int64_t x, std::int64_t z) { return (x << 32) + (z & 0xffffffff); }

    std::vector<std::uint32_t>& Members(std::int64_t cell)
    {
        return cell == kAnywhere ? m_anywhere : m_cells[cell];
    }

    // Files agent `index` under the cell it stands in now; whether that is another one.
    bool Moved(std::size_t index)
    {
        const std::int64_t cell = CellOf(m_active[index]->m_position);
        if (cell == m_cellOf[index]) {
            return false;
        }
        auto& old = Members(m_cellOf[index]);
        std::erase(old, static_cast<std::uint32_t>(index));
        Members(cell).push_back(static_cast<std::uint32_t>(index));
        m_cellOf[index] = cell;
        return true;
    }

    // The agents after `after` that may touch agent `index`, in order.
    void Near(std::size_t index, std::size_t after)
    {
        m_near.clear();
        const std::int64_t cell = m_cellOf[index];
        if (cell == kAnywhere) {
            for (std::size_t j = after + 1; j < m_active.size(); ++j) {
                m_near.push_back(static_cast<std::uint32_t>(j));
            }
            return;
        }
        const std::int64_t x = cell >> 32;
        const std::int64_t z = static_cast<std::int32_t>(cell & 0xffffffff);
        const auto take = [&](const std::vector<std::uint32_t>& members) {
            for (const std::uint32_t j : members) {
                if (j > after) {
                    m_near.push_back(j);
                }
            }
        };
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                if (const auto found = m_cells.find(Key(x + dx, z + dz)); found != m_cells.end()) {
                    take(found->second);
                }
            }
        }
        take(m_anywhere);
        std::sort(m_near.begin(), m_near.end());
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

    static constexpr std::int64_t kAnywhere = INT64_MIN;
    // Far enough out, a division by the cell size rounds by more than the cells' margin.
    static constexpr float kCellLimit = 4096.0f;

    std::vector<std::weak_ptr<Component>> m_agents;
    // Kept from frame to frame for their room.
    std::vector<std::weak_ptr<Component>> m_walked;
    std::vector<std::shared_ptr<NavAgent>> m_active;
    float m_cellSize = 1.0f;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_anywhere;
    std::vector<std::int64_t> m_cellOf;
    std::vector<std::uint32_t> m_near;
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
