#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees, applied z first, then x, then y (y up, z forward): a
// heading of a degrees faces (sin a, 0, cos a).
glm::quat RotationFromEuler(glm::vec3 degrees);
// The angles of a rotation, each in [0, 360).
glm::vec3 EulerFromRotation(glm::quat rotation);

} // namespace engine
