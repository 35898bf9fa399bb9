#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Texture;

// The quads one widget draws, in the widget's own space (UI units, y up). Quads are
// four vertices each: bottom-left, top-left, top-right, bottom-right.
struct WidgetGeometry {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
        glm::u8vec4 color{255, 255, 255, 255};
    };

    // None: white.
    Shared<Texture> texture;
    std::vector<Vertex> vertices;

    void Clear() { vertices.clear(); }
    bool Empty() const { return vertices.empty(); }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

    // An axis-aligned quad from rectangle `rect` (x0, y0, x1, y1) and texture
    // rectangle `uv` (u0, v0, u1, v1).
    void AddQuad(glm::vec4 rect, glm::vec4 uv, glm::u8vec4 color);
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::u8vec4 color);
};

// A colour from 0..1 floats to 8-bit channels, rounded.
glm::u8vec4 ToColor32(glm::vec4 color);
glm::vec4 FromColor32(glm::u8vec4 color);

} // namespace engine
