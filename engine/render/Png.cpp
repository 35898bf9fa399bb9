/*
 * Packs RGBA8 pixels into PNG bytes in memory; stb's writer hands its output to AppendBytes, which
 * grows the vector passed as context.
 */
#include "engine/render/Png.h"

#include <stb_image_write.h>

namespace engine {
namespace {

void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba)
{
    std::vector<std::uint8_t> out;
    // A 2 x 3 picture must bring exactly 24 bytes, as rows have no padding.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return out;
    }
    if (stbi_write_png_to_func(&AppendBytes, &out, width, height, 4, rgba.data(), width * 4) == 0) {
        out.clear();
    }
    return out;
}

} // namespace engine
