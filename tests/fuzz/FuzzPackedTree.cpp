// The packed tree of content files, charts and the bundle map, and the data-file
// layers around it: the first byte picks the raw packed form, the bzip2 stream holding
// it, or a whole data file under a fixed pass phrase.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Json.h"
#include "engine/io/Compression.h"
#include "engine/io/DataFile.h"

namespace {

// Small enough that a hostile stream stops long before the fuzzer's memory limit.
constexpr std::size_t kUnpackLimit = std::size_t{16} * 1024 * 1024;
constexpr std::array<std::uint8_t, 8> kSalt{1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        (void)engine::Json::FromPacked(rest);
        break;
    case 1: {
        const auto unpacked = engine::Bzip2Decompress(rest, kUnpackLimit);
        if (unpacked) {
            (void)engine::Json::FromPacked(std::span(unpacked.Value()));
        }
        break;
    }
    default:
        (void)engine::LoadDataFile(rest, "fuzz.dat", kSalt);
        break;
    }
    return 0;
}
