#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/render/GlProgram.h"
#include "engine/scene/Component.h"

namespace engine {

// An image effect on a camera's object: what that camera drew brighter than the
// threshold glows softly over its neighbours. Brightness is the strongest colour
// channel, 0 to 1; a threshold of 1 or more lets nothing glow. Without this
// component, or with it disabled, the camera's picture stays as drawn.
class Bloom : public Component {
    ENGINE_CLASS(Bloom, Component)
public:
    float Threshold() const { return m_threshold; }
    void SetThreshold(float threshold) { m_threshold = threshold; }
    // How much of the glow is added back; 0 adds none.
    float Strength() const { return m_strength; }
    void SetStrength(float strength) { m_strength = strength; }
    // How far the glow spreads, in pixels of the picture at half size.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    // Whether it changes anything: enabled on an active object, with strength and a
    // threshold below 1.
    bool Glows() const;

private:
    float m_threshold = 0.6f;
    float m_strength = 1.0f;
    float m_radius = 2.0f;
};

// The GPU side of the effect, owned by the draw pass. Needs the GL context.
class BloomPass {
public:
    Status Build();
    void Free();
    // Adds the glow of `rect` (x, y, width, height in pixels, from the bottom left)
    // of the picture in `sourceTexture` back onto `framebuffer`, which holds that
    // picture; `emptyVertexArray` draws the one full-screen triangle. Answers the
    // draw calls made.
    int Apply(const Bloom& bloom, unsigned sourceTexture, glm::ivec2 sourceSize, unsigned framebuffer,
              glm::ivec4 rect, unsigned emptyVertexArray);

private:
    void EnsureTargets(glm::ivec2 size);

    GlProgram m_program;
    // Two half-size pictures that the blur passes hand back and forth.
    unsigned m_framebuffers[2] = {0, 0};
    unsigned m_textures[2] = {0, 0};
    glm::ivec2 m_size{0, 0};
};

} // namespace engine
