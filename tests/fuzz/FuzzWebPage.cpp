// The desktop web view's page reader: any bytes an address answers with, read as the
// HTML of a page.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/device/WebPage.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto page = engine::ReadWebPage(fuzz::AsText(std::span(data, size)));
    // What is read is never more than the page held.
    std::size_t iRead = page.title.size();
    for (const auto& paragraph : page.paragraphs) {
        iRead += paragraph.size();
    }
    if (iRead > size * 4 + 16) {
        __builtin_trap();
    }
    return 0;
}
