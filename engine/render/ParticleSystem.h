#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflect.h"

namespace engine {

class Material;
class MeshRenderer;
class SkinnedMeshRenderer;

enum class EmitShape : std::uint8_t { Point, Sphere, Cone, Box, Mesh, SkinnedMesh };

// Where new particles start and which way they fly.
struct ParticleShape {
    ENGINE_STRUCT(ParticleShape)
public:
    bool enabled = true;
    EmitShape shape = EmitShape::Cone;
    float radius = 0.5f;
    // Half opening of the cone, in degrees.
    float angle = 25.0f;
    glm::vec3 boxSize{1.0f};
    Ref<MeshRenderer> meshRenderer;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
};

// Simple particles simulated on the CPU in the frame (so effects behave the same
// without a window) and drawn as camera-facing quads with the material's texture.
// The start speed and size multipliers are what effects scale by.
class ParticleSystem : public Component {
    ENGINE_CLASS(ParticleSystem, Component)
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void Play();
    // Stops emitting; live particles go on unless `clear`.
    void Stop(bool clear = false);
    bool IsPlaying() const { return m_playing; }
    // Live particles, or emitting.
    bool IsAlive() const;
    void Emit(int count);

    float StartSpeedMultiplier() const { return m_startSpeedMultiplier; }
    void SetStartSpeedMultiplier(float multiplier) { m_startSpeedMultiplier = multiplier; }
    float StartSizeMultiplier() const { return m_startSizeMultiplier; }
    void SetStartSizeMultiplier(float multiplier) { m_startSizeMultiplier = multiplier; }

    const ParticleShape& Shape() const { return m_shape; }
    bool ShapeEnabled() const { return m_shape.enabled; }
    // Emits from the surface of that renderer's mesh from now on.
    void SetShapeRenderer(const Ref<MeshRenderer>& renderer);
    void SetShapeRenderer(const Ref<SkinnedMeshRenderer>& renderer);

    const Shared<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }
    glm::vec4 StartColor() const { return m_startColor; }

    // In world space.
    const std::vector<Particle>& Particles() const { return m_particles; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Spawn();
    glm::vec3 EmitPoint(glm::vec3& direction);

    float m_duration = 1.0f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    float m_startDelay = 0.0f;
    float m_startLifetime = 1.0f;
    float m_startSpeed = 2.0f;
    float m_startSize = 0.3f;
    glm::vec4 m_startColor{1.0f};
    float m_gravity = 0.0f;
    float m_rate = 10.0f;
    int m_burst = 0;
    int m_maxParticles = 200;
    ParticleShape m_shape;
    Shared<Material> m_material;

    float m_startSpeedMultiplier = 1.0f;
    float m_startSizeMultiplier = 1.0f;
    bool m_playing = false;
    bool m_burstDone = false;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;
    std::vector<Particle> m_particles;
    Random m_random;
};

} // namespace engine
