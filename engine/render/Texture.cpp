/*
 * Keeps RGBA8 pixels with a version number that tells others when to take them again. Decoding and
 * solid fills end in the constructor, which goes through SetPixels, so the size check there holds
 * for each texture that is given pixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <stb_image.h>

namespace engine {
namespace {

std::uint8_t ToByte(float value)
{
    // Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool SizesFit(int width, int height, std::size_t bytes)
{
    return width >= 0 && height >= 0 &&
           bytes == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : m_name(std::move(name))
{
    SetPixels(width, height, std::move(rgba));
}

Result<Shared<Texture>> Texture::FromPng(std::span<const std::uint8_t> bytes, std::string name)
{
    // stb takes the length as an int, so a longer input must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Failure("picture " + name + " is empty or too large");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The GPU reads rows from the bottom up.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 asks for four channels whatever the file holds, which is what the size of the
    // copy below relies on.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return Failure("picture " + name + " cannot be read: " + stbi_failure_reason());
    }
    std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return Shared<Texture>::Make(width, height, std::move(pixels), std::move(name));
}

Shared<Texture> Texture::Solid(int width, int height, glm::vec4 color, std::string name)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t rgba[4] = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = rgba[i % 4];
    }
    return Shared<Texture>::Make(width, height, std::move(pixels), std::move(name));
}

const Shared<Texture>& Texture::White()
{
    // Built on the first call and then shared, so an edit to it shows wherever it is used.
    static const Shared<Texture> white = Solid(1, 1, glm::vec4(1.0f), "white");
    return white;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba)
{
    // A mismatch leaves an empty 0 x 0 texture, and the version still grows because the old
    // picture is gone.
    if (!SizesFit(width, height, rgba.size())) {
        width = 0;
        height = 0;
        rgba.clear();
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    ++m_version;
}

glm::vec4 Texture::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return glm::vec4(0.0f);
    }
    // Four bytes a pixel, row by row: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
    return glm::vec4(m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]) / 255.0f;
}

void Texture::SetSmooth(bool smooth)
{
    if (smooth != m_smooth) {
        m_smooth = smooth;
        ++m_version;
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::Texture)
