// Label text with colour markup, from charts, chat and other players' names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/widgets/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::ParseMarkup(text, true);
    (void)engine::ParseMarkup(text, false);
    (void)engine::StripMarkup(text);
    return 0;
}
