/*
 * Adds a glow around the bright parts of a camera's picture, using one shader program and two
 * half-size textures. Apply copies the bright parts into the first texture, blurs them across into
 * the second and down into the first again, then adds the result to the target. Build must have
 * succeeded before Apply, which makes the textures itself and resizes them on demand.
 */
#include "engine/render/Bloom.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/scene/Object.h"

ENGINE_DESCRIBE(engine::Bloom, FIELD(m_threshold), FIELD(m_strength), FIELD(m_radius), METHOD(SetThreshold),
                METHOD(SetStrength))

namespace engine {

namespace {

// Vertex ids 0, 1 and 2 give the corners (0,0), (2,0) and (0,2), so the triangle spans -1 to 3 in
// clip space and needs no vertex buffer.
const char* const kVertex = R"(#version 300 es
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    // One triangle that covers the target; uUvRect picks the part of the source.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = uUvRect.xy + corner * uUvRect.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nine taps along uStep (all on one spot when it is zero); with a threshold of 0 or
// more, only what is brighter than it is kept, scaled back to the full range.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uThreshold;
uniform float uGain;
out vec4 fragColor;
void main() {
    const float weights[5] = float[5](0.227027, 0.194595, 0.121622, 0.054054, 0.016216);
    vec3 sum = texture(uSource, vUv).rgb * weights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = uStep * float(i);
        sum += (texture(uSource, vUv + offset).rgb + texture(uSource, vUv - offset).rgb) * weights[i];
    }
    if (uThreshold >= 0.0) {
        float brightness = max(sum.r, max(sum.g, sum.b));
        float kept = max(brightness - uThreshold, 0.0) / max(1.0 - uThreshold, 0.001);
        sum = brightness > 0.0 ? sum * (kept / brightness) : vec3(0.0);
    }
    fragColor = vec4(sum * uGain, 1.0);
}
)";

void MakeTarget(unsigned framebuffer, unsigned texture, glm::ivec2 size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, so the filter must be one that uses no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps blur taps beyond an edge from fetching light from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace

// Without strength, or with a threshold that values up to 1 cannot exceed, the pass would add
// nothing.
bool Bloom::Glows() const
{
    return IsActiveAndEnabled() && m_strength > 0.0f && m_threshold < 1.0f;
}

Status BloomPass::Build()
{
    if (auto built = m_program.Build("bloom", kVertex, kFragment); !built) {
        return built;
    }
    // A uniform is set on the program in use. The sampler reads texture unit 0, where Apply binds
    // its sources.
    m_program.Use();
    glUniform1i(m_program.Uniform("uSource"), 0);
    return {};
}

void BloomPass::Free()
{
    m_program.Free();
    if (m_framebuffers[0] != 0) {
        glDeleteFramebuffers(2, m_framebuffers);
        glDeleteTextures(2, m_textures);
    }
    // Zeroed names stop a second call from deleting twice and make EnsureTargets generate new
    // ones.
    m_framebuffers[0] = m_framebuffers[1] = 0;
    m_textures[0] = m_textures[1] = 0;
    m_size = {0, 0};
}

void BloomPass::EnsureTargets(glm::ivec2 size)
{
    if (m_framebuffers[0] != 0 && m_size == size) {
        return;
    }
    // A change of size keeps the names and only allocates their storage again.
    if (m_framebuffers[0] == 0) {
        glGenFramebuffers(2, m_framebuffers);
        glGenTextures(2, m_textures);
    }
    for (int i = 0; i < 2; ++i) {
        MakeTarget(m_framebuffers[i], m_textures[i], size);
    }
    m_size = size;
}

// `rect` holds x, y, width and height in pixels, and serves both as the part of the source to read
// and as the viewport in `framebuffer`. Returns the number of draws, 0 when there is nothing to
// cover. Scissor, depth test, culling and blending are left off.
int BloomPass::Apply(const Bloom& bloom, unsigned sourceTexture, glm::ivec2 sourceSize, unsigned framebuffer,
                     glm::ivec4 rect, unsigned emptyVertexArray)
{
    if (rect.z <= 0 || rect.w <= 0 || sourceSize.x <= 0 || sourceSize.y <= 0) {
        return 0;
    }
    // A side of 1 pixel would halve to 0, so each is kept at 1 or more.
    const glm::ivec2 half{std::max(1, rect.z / 2), std::max(1, rect.w / 2)};
    EnsureTargets(half);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    m_program.Use();
    glBindVertexArray(emptyVertexArray);
    glActiveTexture(GL_TEXTURE0);
    const GLint uvRect = m_program.Uniform("uUvRect");
    const GLint step = m_program.Uniform("uStep");
    const GLint threshold = m_program.Uniform("uThreshold");
    const GLint gain = m_program.Uniform("uGain");
    const float spread = std::max(bloom.Radius(), 0.0f);

    // The bright parts, at half size.
    const glm::vec2 size(sourceSize);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[0]);
    glViewport(0, 0, half.x, half.y);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glUniform4f(uvRect, static_cast<float>(rect.x) / size.x, static_cast<float>(rect.y) / size.y,
                static_cast<float>(rect.z) / size.x, static_cast<float>(rect.w) / size.y);
    glUniform2f(step, 0.0f, 0.0f);
    // Clamped because a negative value switches the filter off in the shader. At threshold 0.6 a
    // brightness of 0.8 comes out as 0.2 / 0.4 = 0.5.
    glUniform1f(threshold, std::max(bloom.Threshold(), 0.0f));
    glUniform1f(gain, 1.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Blurred across, then down.
    glUniform4f(uvRect, 0.0f, 0.0f, 1.0f, 1.0f);
    glUniform1f(threshold, -1.0f);
    // The two textures swap roles for each blur, since a texture must not be read while it is
    // drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[1]);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    // Steps are in texture coordinates: radius 1 moves one half-size texel per tap, so the blur
    // reaches 4 texels to each side.
    glUniform2f(step, spread / static_cast<float>(half.x), 0.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[0]);
    glBindTexture(GL_TEXTURE_2D, m_textures[1]);
    glUniform2f(step, 0.0f, spread / static_cast<float>(half.y));
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Added back over the camera's part of the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    glUniform2f(step, 0.0f, 0.0f);
    glUniform1f(gain, bloom.Strength());
    glEnable(GL_BLEND);
    // Both factors are one, so the glow, scaled by the strength, adds to the picture.
    glBlendFunc(GL_ONE, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    return 4;
}

} // namespace engine
