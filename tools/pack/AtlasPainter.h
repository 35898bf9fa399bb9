#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace solvane::pack {

// A picture being painted: straight-alpha RGBA floats, rows from the top.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), glm::vec4(0.0f)) {}
    glm::vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const glm::vec4& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // Lays a colour over a pixel.
    void Blend(int x, int y, glm::vec4 color);
};

// Signed distance to a shape (negative inside) at a point in pixels, y down.
using Shape = std::function<float(glm::vec2 point)>;
// The colour of a fill at a point.
using Paint = std::function<glm::vec4(glm::vec2 point)>;

// A rectangle from `low` to `high` with corner radii top-left, top-right,
// bottom-right, bottom-left.
Shape RoundedRect(glm::vec2 low, glm::vec2 high, std::array<float, 4> radii);
Shape Circle(glm::vec2 center, float radius);
// A shape from a coverage mask (0 to 1 a pixel) placed at `offset`.
Shape Mask(const std::vector<float>& coverage, int width, int height, glm::vec2 offset);

// A vertical gradient from `top` at y0 to `bottom` at y1.
Paint Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1);

// Anti-aliased fill of the inside.
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint);
// A line of `width` along the inside of the edge.
void Stroke(Canvas& canvas, const Shape& shape, float width, glm::vec4 color);
// A soft shadow of the shape moved by `offset`, fading over `blur` pixels.
void Shadow(Canvas& canvas, const Shape& shape, glm::vec2 offset, float blur, glm::vec4 color);
// Darkens the inside near the edge, as if the shape were sunk in.
void InnerShadow(Canvas& canvas, const Shape& shape, float depth, glm::vec4 color);
// A light sheen over the upper part of the shape, strongest at the top.
void Gloss(Canvas& canvas, const Shape& shape, float top, float bottom, float strength);

// Reads "#RRGGBB" or "#RRGGBBAA".
glm::vec4 HexColor(const std::string& text);

} // namespace solvane::pack
