/*
 * Simulates particles in world space, one step a frame. OnFrame ages and moves the live ones,
 * drops the expired, then works out how many are due from the burst and the rate and passes that
 * to Emit, which calls Spawn up to the particle limit. Spawn asks EmitPoint for a start and a
 * direction drawn from the emitter's shape. Play resets the clock, the burst flag and the emission
 * debt that OnFrame relies on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// A point on a renderer's mesh in the world, with its normal.
bool PointOnMesh(const Mesh& mesh, const std::vector<glm::mat4>& bones, const glm::mat4& rigid, int vertex,
                 glm::vec3& point, glm::vec3& normal)
{
    const auto& vertices = mesh.Vertices();
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= vertices.size()) {
        return false;
    }
    const auto at = static_cast<std::size_t>(vertex);
    glm::mat4 placement = rigid;
    // Each of the four influences adds its matrix times its weight: with weights 0.75 and 0.25 the
    // vertex lands three quarters of the way towards the first bone's placement. Without bones or
    // weights the rigid placement stays.
    if (!bones.empty() && at < mesh.BoneWeights().size()) {
        placement = glm::mat4(0.0f);
        for (int i = 0; i < 4; ++i) {
            const std::size_t bone = mesh.BoneIndices()[at][i];
            // A bone index past the list falls back to the rigid placement, so its weight still
            // counts and the sum is not cut short.
            placement += (bone < bones.size() ? bones[bone] : rigid) * mesh.BoneWeights()[at][i];
        }
    }
    point = glm::vec3(placement * glm::vec4(vertices[at], 1.0f));
    const glm::vec3 local = at < mesh.Normals().size() ? mesh.Normals()[at] : glm::vec3(0.0f, 1.0f, 0.0f);
    // The 3 x 3 part has no translation, so the normal turns with the mesh but is not shifted by
    // its position.
    const glm::vec3 turned = glm::mat3(placement) * local;
    const float length = glm::length(turned);
    // A scaled matrix changes the length, so it is normalised again; a zero normal becomes
    // straight up instead of dividing by zero.
    normal = length > 0.0f ? turned / length : glm::vec3(0.0f, 1.0f, 0.0f);
    return true;
}

} // namespace

void ParticleSystem::Play()
{
    m_playing = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
    m_burstDone = false;
}

void ParticleSystem::Stop(bool clear)
{
    m_playing = false;
    if (clear) {
        m_particles.clear();
    }
}

bool ParticleSystem::IsAlive() const
{
    return m_playing || !m_particles.empty();
}

void ParticleSystem::Emit(int count)
{
    // The limit is checked before each spawn, so particles over it are dropped, not queued; a
    // count of zero or less does nothing.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_maxParticles; ++i) {
        Spawn();
    }
}

void ParticleSystem::SetShapeRenderer(const Ref<MeshRenderer>& renderer)
{
    m_shape.shape = EmitShape::Mesh;
    m_shape.meshRenderer = renderer;
    // EmitPoint tries the skinned renderer first for both mesh shapes, so the other reference must
    // be cleared or it could win over the new one.
    m_shape.skinnedMeshRenderer = nullptr;
}

void ParticleSystem::SetShapeRenderer(const Ref<SkinnedMeshRenderer>& renderer)
{
    m_shape.shape = EmitShape::SkinnedMesh;
    m_shape.skinnedMeshRenderer = renderer;
    m_shape.meshRenderer = nullptr;
}

void ParticleSystem::OnCreate()
{
    // Seeded by identity, so a replayed session shows the same sparks.
    m_random = Random(InstanceId());
}

void ParticleSystem::OnEnable()
{
    m_particles.clear();
    if (m_playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable()
{
    Stop(true);
}

void ParticleSystem::OnFrame()
{
    const float delta = Time::Delta();
    for (auto& particle : m_particles) {
        particle.age += delta;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        particle.velocity.y -= m_gravity * kGravity * delta;
        particle.position += particle.velocity * delta;
    }
    // Expired particles go before emission, which frees their places under the limit for this
    // frame's new ones.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_playing) {
        return;
    }
    m_time += delta;
    if (m_time < m_startDelay) {
        return;
    }
    // Fires once for each Play, in the first frame at or past the delay; looping does not repeat
    // it.
    if (!m_burstDone) {
        m_burstDone = true;
        Emit(m_burst);
    }
    // Carries the fraction between frames. At a rate of 10 and 0.016 s a frame, each frame adds
    // 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    m_emitDebt += m_rate * delta;
    const int due = static_cast<int>(std::floor(m_emitDebt));
    m_emitDebt -= static_cast<float>(due);
    Emit(due);
    // Checked after emitting, so the last frame still gives its share. With a delay of 0.5 and a
    // duration of 1, emission ends once the clock reaches 1.5; live particles go on.
    if (!m_looping && m_time >= m_startDelay + m_duration) {
        m_playing = false;
    }
}

void ParticleSystem::Spawn()
{
    // Stays up when EmitPoint finds no object and leaves the direction untouched.
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    Particle particle;
    particle.position = EmitPoint(direction);
    particle.velocity = direction * m_startSpeed * m_startSpeedMultiplier;
    particle.size = m_startSize * m_startSizeMultiplier;
    // Content may give zero or less; the lifetime still stays positive.
    particle.lifetime = std::max(m_startLifetime, 0.01f);
    m_particles.push_back(particle);
}

glm::vec3 ParticleSystem::EmitPoint(glm::vec3& direction)
{
    const auto object = GetObject().TryLock();
    if (!object) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 origin = object->Position();
    const glm::vec3 up = object->Up();
    const float turn = m_random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // A random unit direction in the plane across the object's up axis; the cone leans and offsets
    // along it.
    const glm::vec3 around = std::cos(turn) * object->Right() + std::sin(turn) * object->Forward();
    if (!m_shape.enabled) {
        direction = up;
        return origin;
    }
    switch (m_shape.shape) {
    case EmitShape::Point:
        direction = up;
        return origin;
    case EmitShape::Sphere: {
        glm::vec3 out(m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f));
        const float length = glm::length(out);
        direction = length > 0.0f ? out / length : up;
        // The distance is drawn evenly along the radius, so starts lie denser near the centre, and
        // each particle flies straight outwards.
        return origin + direction * m_shape.radius * m_random.Range(0.0f, 1.0f);
    }
    case EmitShape::Cone: {
        // The clamp keeps the tangent finite, as it grows without bound towards 90 degrees.
        const float spread = std::tan(glm::radians(std::clamp(m_shape.angle, 0.0f, 89.0f)));
        // One number sets both offset and lean: 0 starts at the centre and flies straight up, 1
        // starts on the rim and leans by the full angle. At 45 degrees the tangent is 1, so up and
        // sideways weigh the same.
        const float reach = m_random.Range(0.0f, 1.0f);
        direction = glm::normalize(up + around * spread * reach);
        return origin + around * m_shape.radius * reach;
    }
    case EmitShape::Box: {
        const glm::vec3 half = m_shape.boxSize * 0.5f;
        direction = up;
        // The box lies in the object's own space, so TransformPoint has to carry the point into
        // the world.
        return object->TransformPoint(glm::vec3(m_random.Range(-half.x, half.x),
                                                m_random.Range(-half.y, half.y),
                                                m_random.Range(-half.z, half.z)));
    }
    case EmitShape::Mesh:
    case EmitShape::SkinnedMesh: {
        Shared<Mesh> mesh;
        std::vector<glm::mat4> bones;
        glm::mat4 rigid(1.0f);
        if (auto skinned = m_shape.skinnedMeshRenderer.TryLock()) {
            mesh = skinned->SharedMesh();
            bones = skinned->BoneMatrices();
            if (auto host = skinned->GetObject().TryLock()) {
                rigid = host->LocalToWorld();
            }
        } else if (auto plain = m_shape.meshRenderer.TryLock()) {
            mesh = plain->DrawnMesh();
            if (auto host = plain->GetObject().TryLock()) {
                rigid = host->LocalToWorld();
            }
        }
        glm::vec3 point;
        // The empty check must come before the draw, which would otherwise be asked for an index
        // below zero vertices.
        if (mesh && !mesh->Vertices().empty() &&
            PointOnMesh(*mesh, bones, rigid, m_random.Next(static_cast<int>(mesh->Vertices().size())), point,
                        direction)) {
            return point;
        }
        direction = up;
        return origin;
    }
    }
    return origin;
}

} // namespace engine

ENGINE_DESCRIBE(engine::ParticleShape, FIELD(enabled), FIELD(shape), FIELD(radius), FIELD(angle),
                FIELD(boxSize), FIELD(meshRenderer), FIELD(skinnedMeshRenderer))
ENGINE_DESCRIBE(engine::ParticleSystem, FIELD(m_duration), FIELD(m_looping), FIELD(m_playOnAwake),
                FIELD(m_startDelay), FIELD(m_startLifetime), FIELD(m_startSpeed), FIELD(m_startSize),
                FIELD(m_startColor), FIELD(m_gravity), FIELD(m_rate), FIELD(m_burst), FIELD(m_maxParticles),
                FIELD(m_shape), FIELD(m_material), FIELD(m_startSpeedMultiplier),
                FIELD(m_startSizeMultiplier))
