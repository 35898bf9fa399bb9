#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/scene/Record.h"

namespace engine {

// An RGBA8 picture kept on the CPU. The renderer uploads it when it is first drawn
// and again after every change, so textures can be made and edited without a window.
// Rows run bottom to top, as the GPU reads them.
class Texture : public Record {
    ENGINE_CLASS(Texture, Record)
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = "");

    // Decodes PNG (or any picture format stb reads) bytes into RGBA8.
    static Result<Shared<Texture>> FromPng(std::span<const std::uint8_t> bytes, std::string name = "");
    // A texture of one colour.
    static Shared<Texture> Solid(int width, int height, glm::vec4 color, std::string name = "");
    // A shared 1 x 1 white texture: what untextured quads and materials sample.
    static const Shared<Texture>& White();

    const std::string& Name() const { return m_name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    // Replaces the picture; the next draw uploads it again.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // The colour at a pixel (x right, y up from the bottom row), 0 to 1; clear outside.
    glm::vec4 PixelAt(int x, int y) const;

    // Linear filtering when true, nearest when false (pixel fonts, pixel-snapped art).
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool smooth);

    // Grows on every change; the renderer re-uploads when it differs from what it has.
    std::uint64_t Version() const { return m_version; }

private:
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    bool m_smooth = true;
    std::uint64_t m_version = 1;
};

} // namespace engine
