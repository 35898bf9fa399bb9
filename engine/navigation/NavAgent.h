#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavAgentSystem;
class NavMesh;

// An agent walking on the current navigation mesh. While it is on and on the mesh it
// moves in the agent pass of every frame (with animation), writes its object's
// position when it moved and turns the object along its path.
//
// Switching it on snaps it to the mesh. Paths are found at once when a destination is
// set, so a chasing unit may set one every frame. Moving the object from code does not
// move the agent: Warp does.
class NavAgent : public Component {
    ENGINE_CLASS(NavAgent, Component)
public:
    NavAgent();
    ~NavAgent() override;

    // Whether the agent stands on the mesh (false while off).
    bool IsOnNavMesh() const { return m_onMesh && IsActiveAndEnabled(); }
    // The agent's own position on the mesh.
    glm::vec3 Position() const { return m_position; }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed > 0.0f ? speed : 0.0f; }
    // Degrees per second of turning along a path.
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degrees) { m_angularSpeed = degrees; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    // 0 (most important) to 99: of two agents that meet, the one with the higher
    // number makes way; equal ones share it.
    int AvoidancePriority() const { return m_avoidancePriority; }
    void SetAvoidancePriority(int priority);

    // Without a path, the destination reads as the agent's own position.
    glm::vec3 Destination() const;
    // Finds a path to the point at once. False when the agent is off or not on the
    // mesh, or no path reaches towards the point; a partial path walks to the nearest
    // reachable point.
    bool SetDestination(glm::vec3 point);
    bool HasPath() const { return !m_corners.empty(); }
    // The corners still ahead, ending at the destination's reachable point.
    const std::vector<glm::vec3>& PathCorners() const { return m_corners; }
    // Drops the path; costs nothing.
    void ResetPath();

    // Moves the agent by this velocity in the next agent pass, sliding along the
    // mesh's edges and stopping at walls by itself. It is used once: set it every
    // frame to keep moving. Reads back the velocity of the last move.
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 Velocity() const { return m_velocity; }

    // Places the agent (and its object) at the nearest mesh point without finding a
    // path; drops the path. False when no mesh point is near.
    bool Warp(glm::vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavAgentSystem;

    // Finds the mesh near `point` and takes it as the agent's place and its object's.
    bool Snap(glm::vec3 point);
    void WriteTransform();
    void Step(float seconds);
    void FollowPath(float seconds);
    void TurnTowards(glm::vec3 direction, float seconds);
    // Moves over the mesh towards the point; returns the distance covered.
    float MoveTowards(glm::vec3 target);

    float m_speed = 3.5f;
    float m_angularSpeed = 720.0f;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_avoidancePriority = 50;

    bool m_onMesh = false;
    bool m_registered = false;
    // The mesh the agent stands on, to notice a new scene's mesh.
    Ref<NavMesh> m_mesh;
    std::uint64_t m_polygon = 0;
    glm::vec3 m_position{0.0f};
    glm::vec3 m_destination{0.0f};
    std::vector<glm::vec3> m_corners;
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_requestedVelocity{0.0f};
    bool m_hasRequestedVelocity = false;
};

} // namespace engine
