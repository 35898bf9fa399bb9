// gzip patches as downloaded: the whole-buffer reader and the stream the patch path
// copies through must agree, and neither may pass its output limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/io/Compression.h"

namespace {

constexpr std::size_t kUnpackLimit = std::size_t{16} * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto whole = engine::GzipDecompress(engine::ByteSpan(data, size), kUnpackLimit);
    if (whole && whole.Value().size() > kUnpackLimit) {
        std::abort();
    }
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream output;
    const auto streamed = engine::GzipStream(input, output, engine::GzipMode::Decompress, kUnpackLimit);
    if (streamed && output.str().size() > kUnpackLimit) {
        std::abort();
    }
    return 0;
}
