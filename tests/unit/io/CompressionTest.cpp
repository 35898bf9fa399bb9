/*
 * Runs the gzip and bzip2 functions through one shared set of tests, then checks the gzip variants
 * that work on streams and files. Each format is a table row of function pointers plus a sample
 * packed by the standard tool, so a test body never names a format. The shared tests cover round
 * trips, concatenated input, damaged input and the cap on unpacked size. The file tests look at
 * what is left on disk: a successful unpack replaces whatever holds the target path, and a failed
 * one leaves it as it was.
 */
#include "engine/io/Compression.h"
#include "engine/io/Files.h"

#include "TestFolder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace engine {
namespace {

// "Solvane patch file\n" packed by the gzip and bzip2 command-line tools.
const ByteVector toolGzip = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0b, 0xce, 0xcf,
                             0x29, 0x4b, 0xcc, 0x4b, 0x55, 0x28, 0x48, 0x2c, 0x49, 0xce, 0x50, 0x48, 0xcb,
                             0xcc, 0x49, 0xe5, 0x02, 0x00, 0x3d, 0x96, 0xd3, 0x8e, 0x13, 0x00, 0x00, 0x00};
const ByteVector toolBzip2 = {0x42, 0x5a, 0x68, 0x39, 0x31, 0x41, 0x59, 0x26, 0x53, 0x59, 0x9e, 0x1a,
                              0x1b, 0xbd, 0x00, 0x00, 0x01, 0xd3, 0x80, 0x00, 0x10, 0x40, 0x00, 0x08,
                              0x00, 0x2b, 0x65, 0xc5, 0x00, 0x20, 0x00, 0x31, 0x4c, 0x00, 0x01, 0x4c,
                              0x81, 0x91, 0xb6, 0xa9, 0xae, 0x33, 0x88, 0xa5, 0x1e, 0xa4, 0x06, 0xde,
                              0x3e, 0x2e, 0xe4, 0x8a, 0x70, 0xa1, 0x21, 0x3c, 0x34, 0x37, 0x7a};
const std::string toolText = "Solvane patch file\n";

ByteVector FromText(std::string_view text)
{
    return ByteVector(text.begin(), text.end());
}

// Bytes that compress poorly, so that both sides pass several internal buffers.
ByteVector Noise(std::size_t size)
{
    // The seed is fixed, so every run gets the same bytes and a failure can be repeated.
    ByteVector bytes(size);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods. The unsigned multiplication simply wraps at 32 bits.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// The first argument is a copy, so Concat(tool, tool) appends from the untouched original and no
// iterator is invalidated by the growth.
ByteVector Concat(ByteVector a, const ByteVector& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Compressor = Result<ByteVector> (*)(ByteSpan);
using Decompressor = Result<ByteVector> (*)(ByteSpan, std::size_t);

// One row of the parameter table. fromTool only points at its sample, which therefore has to live
// as long as the tests; both samples are at namespace scope.
struct Format {
    const char* name;
    Compressor compress;
    Decompressor decompress;
    const ByteVector* fromTool;
};

class Compression : public testing::TestWithParam<Format> {};

TEST_P(Compression, RoundTrips)
{
    // From nothing at all, through one byte and a long run that packs very well, to noise that
    // hardly packs. The default limit has to admit the 3,000,000 bytes of the last one.
    const ByteVector inputs[] = {{}, FromText("a"), FromText(std::string(300000, 'z')), Noise(3'000'000)};
    for (const ByteVector& input : inputs) {
        Result<ByteVector> packed = GetParam().compress(input);
        ASSERT_TRUE(packed.Ok()) << packed.Error();
        Result<ByteVector> unpacked = GetParam().decompress(packed.Value(), DefaultUnpackLimit);
        ASSERT_TRUE(unpacked.Ok()) << unpacked.Error();
        // Comparing inside EXPECT_TRUE makes a failure report the size instead of the contents.
        EXPECT_TRUE(unpacked.Value() == input) << "size " << input.size();
    }
}

TEST_P(Compression, ReadsTheStandardToolAndConcatenation)
{
    // Two packed samples back to back have to unpack to both texts in order, so a decompressor may
    // not stop at the end of the first.
    const ByteVector& tool = *GetParam().fromTool;
    EXPECT_EQ(GetParam().decompress(tool, DefaultUnpackLimit).Value(), FromText(toolText));
    EXPECT_EQ(GetParam().decompress(Concat(tool, tool), DefaultUnpackLimit).Value(),
              FromText(toolText + toolText));
}

TEST_P(Compression, MalformedDataFails)
{
    const ByteVector packed = GetParam().compress(Noise(200000)).Value();
    ByteVector flipped = packed;
    // XOR with a nonzero value is certain to change the byte. Noise keeps the packed data large,
    // so the middle lies well inside the compressed body.
    flipped[flipped.size() / 2] ^= 0x55;
    // Empty input counts as malformed, although compressing empty data is valid. Trailing text has
    // to fail as well, unlike a second packed stream. The index in the messages counts from 0, so
    // the flipped byte is case 5.
    const ByteVector cases[] = {
        {},
        FromText("not compressed at all"),
        ByteVector(packed.begin(), packed.begin() + 1),
        ByteVector(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)),
        ByteVector(packed.begin(), packed.end() - 1),
        flipped,
        Concat(packed, FromText("trailing garbage")),
    };
    int index = 0;
    for (const ByteVector& input : cases) {
        Result<ByteVector> unpacked = GetParam().decompress(input, DefaultUnpackLimit);
        EXPECT_FALSE(unpacked.Ok()) << "case " << index;
        EXPECT_FALSE(unpacked.Error().empty()) << "case " << index;
        ++index;
    }
}

TEST_P(Compression, StopsAtTheUnpackLimit)
{
    // A bomb: 20 MB of zeros pack into a few kilobytes.
    const ByteVector packed = GetParam().compress(ByteVector(20'000'000, 0)).Value();
    // Shows that the input is small, so the refusal below has to come from counting the output.
    ASSERT_LT(packed.size(), 100'000u);
    Result<ByteVector> bounded = GetParam().decompress(packed, 1'000'000);
    ASSERT_FALSE(bounded.Ok());
    EXPECT_NE(bounded.Error().find("limit"), std::string::npos) << bounded.Error();

    EXPECT_TRUE(GetParam().decompress(packed, 20'000'000).Ok()) << "the limit itself is allowed";
    // Together with the line above this fixes the boundary: 20,000,000 bytes pass at a limit of
    // 20,000,000 and fail at one less.
    EXPECT_FALSE(GetParam().decompress(packed, 19'999'999).Ok());
}

// The last argument names each instance after its format. GoogleTest accepts only letters, digits
// and underscores there, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Formats, Compression,
                         testing::Values(Format{"gzip", GzipCompress, GzipDecompress, &toolGzip},
                                         Format{"bzip2", Bzip2Compress, Bzip2Decompress, &toolBzip2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gzip, StreamsRoundTrip)
{
    const ByteVector input = Noise(2'500'000);
    std::stringstream source(std::string(input.begin(), input.end()));
    std::stringstream packed;
    ASSERT_TRUE(GzipStream(source, packed, GzipMode::Compress).Ok());

    std::stringstream unpacked;
    ASSERT_TRUE(GzipStream(packed, unpacked, GzipMode::Decompress).Ok());
    EXPECT_TRUE(unpacked.str() == std::string(input.begin(), input.end()));

    // str() returns the whole buffer even though decompressing has already read it to the end.
    // Packed noise is far longer than 1000 bytes, so the cut falls inside the data.
    std::stringstream truncated(packed.str().substr(0, 1000));
    std::stringstream ignored;
    EXPECT_FALSE(GzipStream(truncated, ignored, GzipMode::Decompress).Ok());
}

TEST(Gzip, UnpackIntoFileReplacesAFolderInTheWay)
{
    TestFolder folder;
    const auto target = folder / "Charts/item.vorp";
    // Writing a file below target turns target itself into a folder.
    ASSERT_TRUE(WriteFileAtomic(target / "inner/file", std::string_view("old")).Ok());
    // What a run stopped while replacing it left aside goes too.
    ASSERT_TRUE(WriteFileAtomic(folder / "Charts/item.vorp.replaced/file", std::string_view("older")).Ok());

    ASSERT_TRUE(GzipToFile(toolGzip, target, GzipMode::Decompress).Ok());
    EXPECT_TRUE(FileExists(target));
    EXPECT_EQ(ReadFile(target).Value(), FromText(toolText));
    // A single entry means that the old folder, the one set aside and any temporary file are all
    // gone.
    EXPECT_EQ(folder.Entries(folder / "Charts"), std::vector<std::string>{"item.vorp"});

    // And the other way round, through a file as input.
    const auto packed = folder / "new/packed.gz";
    // No step of this test creates the folder "new", so the call has to cope with a missing
    // parent.
    ASSERT_TRUE(GzipFileToFile(target, packed, GzipMode::Compress).Ok());
    EXPECT_EQ(GzipDecompress(ReadFile(packed).Value()).Value(), FromText(toolText));
}

TEST(Gzip, AFailedUnpackLeavesAFolderInTheWayWhole)
{
    TestFolder folder;
    const auto target = folder / "Charts";
    ASSERT_TRUE(WriteFileAtomic(target / "item.vorp", std::string_view("chart")).Ok());

    // A gzip stream ends with a four-byte length field. Without it the text unpacks completely and
    // the error shows only at the very end, so the target must not be touched before then.
    const ByteVector truncated(toolGzip.begin(), toolGzip.end() - 4);
    EXPECT_FALSE(GzipToFile(truncated, target, GzipMode::Decompress).Ok());
    // Zeros fail at once, at the gzip header, which covers the early failure next to the late one.
    EXPECT_FALSE(GzipToFile(ByteVector(100'000, 0), target, GzipMode::Decompress).Ok());
    EXPECT_EQ(ReadFile(target / "item.vorp").Value(), FromText("chart"));
    EXPECT_EQ(folder.Entries(folder.Path()), std::vector<std::string>{"Charts"})
        << "no temporary file is left";
}

TEST(Gzip, FailedUnpackKeepsThePreviousFile)
{
    TestFolder folder;
    const auto target = folder / "Assets/ui";
    ASSERT_TRUE(WriteFileAtomic(target, std::string_view("previous")).Ok());

    const ByteVector truncated(toolGzip.begin(), toolGzip.end() - 4);
    Status status = GzipToFile(truncated, target, GzipMode::Decompress);
    ASSERT_FALSE(status.Ok());
    // The message has to name the target, so that a caller can tell which file failed.
    EXPECT_NE(status.Error().find("Assets/ui"), std::string::npos) << status.Error();
    EXPECT_EQ(ReadFile(target).Value(), FromText("previous"));
    EXPECT_EQ(folder.Entries(folder / "Assets"), std::vector<std::string>{"ui"});

    EXPECT_FALSE(GzipToFile(ByteVector(100'000, 0), target, GzipMode::Decompress).Ok());
    EXPECT_FALSE(GzipFileToFile(folder / "absent.gz", target, GzipMode::Decompress).Ok());
    // 5000 bytes against a limit of 4999: valid data that is one byte too long must also leave the
    // old file in place.
    EXPECT_FALSE(
        GzipToFile(GzipCompress(ByteVector(5000, 1)).Value(), target, GzipMode::Decompress, 4999).Ok());
    EXPECT_EQ(ReadFile(target).Value(), FromText("previous"));
}

} // namespace
} // namespace engine
