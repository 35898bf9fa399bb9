#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Result.h"

namespace engine {

// One linked shader program and its uniform locations.
class GlProgram {
public:
    Status Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Free();
    void Use() const;
    // -1 for a uniform the program does not have.
    int Uniform(const char* name);

private:
    unsigned m_id = 0;
    std::unordered_map<std::string, int> m_uniforms;
};

// The three shaders of the renderer: meshes (lit or not, rigid or skinned), textured
// quads (widgets, particles, shadows; clipped to a rectangle) and the sky gradient.
namespace shaders {
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Bones a skinned mesh may have; more than the vertex uniforms of every GL ES 3
// device would not fit.
constexpr int kMaxBones = 48;
} // namespace shaders

} // namespace engine
