/*
 * Appends quads, given as rectangles or as free corners, to a widget's vertex list, and converts
 * colours between floats and bytes.
 */
#include "engine/widgets/WidgetGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WidgetGeometry::AddQuad(glm::vec4 rect, glm::vec4 uv, glm::u8vec4 color)
{
    vertices.push_back({{rect.x, rect.y, 0.0f}, {uv.x, uv.y}, color});
    vertices.push_back({{rect.x, rect.w, 0.0f}, {uv.x, uv.w}, color});
    vertices.push_back({{rect.z, rect.w, 0.0f}, {uv.z, uv.w}, color});
    vertices.push_back({{rect.z, rect.y, 0.0f}, {uv.z, uv.y}, color});
}

void WidgetGeometry::AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::u8vec4 color)
{
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({corners[i], uvs[i], color});
    }
}

glm::u8vec4 ToColor32(glm::vec4 color)
{
    auto channel = [](float value) {
        // The clamp comes before the cast because 1.2 would otherwise give 306, which no byte
        // holds; 0.5 gives 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.x), channel(color.y), channel(color.z), channel(color.w)};
}

glm::vec4 FromColor32(glm::u8vec4 color)
{
    return glm::vec4(color) / 255.0f;
}

} // namespace engine
