/*
 * Paints antialiased shapes on a canvas. A shape is a function giving the signed distance from a
 * point to its edge, negative inside, and the layer functions turn that distance into coverage at
 * each pixel's centre. They all end in Canvas::Blend, which puts the new colour over what is
 * there, so the order of calls decides what lies on top. y runs downwards throughout.
 */
#include "tools/pack/AtlasPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Text.h"

namespace solvane::pack {

namespace {

float Smoothstep(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

template <class Visit> void EachPixel(Canvas& canvas, Visit visit)
{
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // Shapes are sampled at pixel centres, hence the half.
            visit(x, y, glm::vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        }
    }
}

} // namespace

void Canvas::Blend(int x, int y, glm::vec4 color)
{
    if (x < 0 || y < 0 || x >= width || y >= height || color.w <= 0.0f) {
        return;
    }
    glm::vec4& dst = At(x, y);
    float alpha = color.w + dst.w * (1.0f - color.w);
    if (alpha <= 0.0f) {
        dst = glm::vec4(0.0f);
        return;
    }
    // Colours are stored without alpha multiplied in, so each is weighted by its share and the sum
    // divided by the new alpha. Half-opaque over half-opaque gives alpha 0.75, with two thirds of
    // the new colour and one third of the old.
    glm::vec3 rgb = (glm::vec3(color) * color.w + glm::vec3(dst) * dst.w * (1.0f - color.w)) / alpha;
    dst = glm::vec4(rgb, alpha);
}

Shape RoundedRect(glm::vec2 low, glm::vec2 high, std::array<float, 4> radii)
{
    return [=](glm::vec2 p) {
        glm::vec2 center = (low + high) * 0.5f;
        glm::vec2 half = (high - low) * 0.5f;
        glm::vec2 q = p - center;
        // y runs down: the top corners have q.y < 0.
        float r = q.y < 0.0f ? (q.x < 0.0f ? radii[0] : radii[1]) : (q.x < 0.0f ? radii[3] : radii[2]);
        // A radius cannot exceed half the shorter side: a 40 x 20 box with radius 50 gets 10 and
        // becomes a pill.
        r = std::min(r, std::min(half.x, half.y));
        glm::vec2 d = glm::abs(q) - half + glm::vec2(r);
        // The first term measures points beyond the straight parts, the second points within them.
        // The centre of a 40 x 20 box with radius 4 has d = (-16, -6), which gives -6 - 4 = -10,
        // its distance to the nearest side.
        return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - r;
    };
}

Shape Circle(glm::vec2 center, float radius)
{
    return [=](glm::vec2 p) { return glm::length(p - center) - radius; };
}

Shape Mask(const std::vector<float>& coverage, int width, int height, glm::vec2 offset)
{
    // A distance field from the mask: exact enough near the edge (where coverage gives
    // the sub-pixel part) and up to `reach` pixels away, for shadows and glows.
    constexpr int reach = 10;
    std::vector<float> field(coverage.size(), static_cast<float>(reach));
    auto covered = [&](int x, int y) { return coverage[static_cast<std::size_t>(y * width + x)] >= 0.5f; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = covered(x, y);
            float best = static_cast<float>(reach);
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx;
                    int sy = y + dy;
                    // Outside the mask counts as uncovered, so a glyph cut off by the canvas still
                    // has an edge there.
                    bool other = sx >= 0 && sy >= 0 && sx < width && sy < height ? covered(sx, sy) : false;
                    if (other != inside) {
                        best = std::min(best, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                    }
                }
            }
            float edge = 0.5f - coverage[static_cast<std::size_t>(y * width + x)];
            // The edge lies halfway between two pixel centres, so a direct neighbour at distance 1
            // means half a pixel.
            float distance = inside ? -(best - 0.5f) : best - 0.5f;
            // Next to the edge the coverage itself gives the distance: 0.8 becomes -0.3, which
            // Fill turns back into 0.8, keeping the font's smoothing.
            field[static_cast<std::size_t>(y * width + x)] = std::abs(distance) < 1.0f ? edge : distance;
        }
    }
    // The field moves into the returned function, which no longer needs the caller's mask.
    return [field = std::move(field), width, height, offset](glm::vec2 p) {
        int x = static_cast<int>(std::floor(p.x - offset.x));
        int y = static_cast<int>(std::floor(p.y - offset.y));
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return static_cast<float>(reach);
        }
        return field[static_cast<std::size_t>(y * width + x)];
    };
}

Paint Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1)
{
    return [=](glm::vec2 p) {
        // Points above y0 take the top colour and points below y1 the bottom one. The lower limit
        // of 1 avoids dividing by zero when both are equal.
        float t = std::clamp((p.y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
        return top + (bottom - top) * t;
    };
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint)
{
    EachPixel(canvas, [&](int x, int y, glm::vec2 p) {
        // The edge fades over one pixel: distance -0.5 is full, 0 is half and 0.5 is nothing.
        float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
        if (coverage > 0.0f) {
            glm::vec4 color = paint(p);
            color.w *= coverage;
            canvas.Blend(x, y, color);
        }
    });
}

void Stroke(Canvas& canvas, const Shape& shape, float width, glm::vec4 color)
{
    EachPixel(canvas, [&](int x, int y, glm::vec2 p) {
        float d = shape(p);
        // The line lies inside the shape, from its edge inwards. With width 4, d = -2 is its
        // middle, and d = 0 and d = -4 are its two half-covered rims.
        float band = std::abs(d + width * 0.5f) - width * 0.5f;
        float coverage = std::clamp(0.5f - band, 0.0f, 1.0f);
        if (coverage > 0.0f) {
            canvas.Blend(x, y, {glm::vec3(color), color.w * coverage});
        }
    });
}

void Shadow(Canvas& canvas, const Shape& shape, glm::vec2 offset, float blur, glm::vec4 color)
{
    EachPixel(canvas, [&](int x, int y, glm::vec2 p) {
        float d = shape(p - offset);
        // With blur 6 the shadow is full from 3 pixels inside the shape and gone 6 pixels outside
        // it. Squaring the strength below makes the outer part fade sooner.
        float strength = 1.0f - Smoothstep(-blur * 0.5f, blur, d);
        if (strength > 0.0f) {
            canvas.Blend(x, y, {glm::vec3(color), color.w * strength * strength});
        }
    });
}

void InnerShadow(Canvas& canvas, const Shape& shape, float depth, glm::vec4 color)
{
    EachPixel(canvas, [&](int x, int y, glm::vec2 p) {
        float d = shape(p);
        float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
        // Strongest at the edge and gone at `depth` pixels inside; the second factor keeps it
        // within the shape.
        float strength = (1.0f - Smoothstep(0.0f, depth, -d)) * inside;
        if (strength > 0.0f) {
            canvas.Blend(x, y, {glm::vec3(color), color.w * strength});
        }
    });
}

void Gloss(Canvas& canvas, const Shape& shape, float top, float bottom, float strength)
{
    EachPixel(canvas, [&](int x, int y, glm::vec2 p) {
        if (p.y < top || p.y > bottom) {
            return;
        }
        // The extra 1 pulls the shine a pixel in from the edge, so the rim stays clear of it.
        float inside = std::clamp(0.5f - shape(p) - 1.0f, 0.0f, 1.0f);
        float fade = 1.0f - (p.y - top) / std::max(1.0f, bottom - top);
        float alpha = strength * fade * fade * inside;
        if (alpha > 0.0f) {
            canvas.Blend(x, y, {1.0f, 1.0f, 1.0f, alpha});
        }
    });
}

// Takes six or eight hex digits with or without "#"; six leave alpha at 1. "#FF8000" gives (1,
// 0.502, 0, 1). A wrong length or digit gives -1 in all channels, which callers must test for.
glm::vec4 HexColor(const std::string& text)
{
    std::string hex = text.starts_with('#') ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) {
        return glm::vec4(-1.0f);
    }
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = engine::HexDigitValue(hex[i]);
        int low = engine::HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            return glm::vec4(-1.0f);
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace solvane::pack
