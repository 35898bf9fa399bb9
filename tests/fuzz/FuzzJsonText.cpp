// JSON text from files and the server: any bytes either parse or give an error, and a
// tree that parsed writes out as text and packed bytes that read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::JsonResult parsed = engine::Json::Parse(text);
    if (!parsed.Ok()) {
        return 0;
    }
    if (!engine::Json::Parse(parsed.tree.ToText()).Ok() ||
        !engine::Json::Parse(parsed.tree.ToText(true)).Ok()) {
        std::abort();
    }
    const auto packed = parsed.tree.ToPacked();
    if (!engine::Json::FromPacked(std::span(packed)).Ok()) {
        std::abort();
    }
    return 0;
}
