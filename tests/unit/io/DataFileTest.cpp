// The data-file form: round trips, its byte layout, and files that must not open.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Cipher.h"
#include "engine/io/Compression.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "tests/unit/io/TestFolder.h"

using namespace engine;

namespace {

// The test vectors share one fixed salt; key and IV come from it and the file name together, so
// changing either changes the whole ciphertext.
const ByteVector kSalt = {0x55, 0x76, 0xab, 0x17, 0x9d, 0x3a, 0x5a, 0x2f,
                          0x65, 0xd4, 0x6f, 0x44, 0x94, 0xba, 0x22};

// The values are text that could be mistaken for other types ("77", "true", "007"), next to a
// nested list and an empty object, so a round trip that loses a leading zero or drops an empty
// node shows up.
Json Sample()
{
    auto tree = Json::Object();
    tree.Set("Serial No", Base64Encode(std::string_view("12")));
    tree.Set("Bundle Version", "77");
    auto list = Json::Array();
    list.Add("true");
    list.Add("007");
    tree.Set("List", std::move(list));
    tree.Set("Empty", Json::Object());
    return tree;
}

} // namespace

// The same name is passed to saving and to loading because it is the pass phrase, not just a
// label.
TEST(DataFile, RoundTripKeepsKeyOrderAndOpensOnlyUnderItsOwnName)
{
    TestFolder folder;
    const auto path = folder / "Config.vorp";
    ASSERT_TRUE(SaveDataFile(path, "Config.vorp", kSalt, Sample()).Ok());
    auto bytes = ReadFile(path).Value();
    EXPECT_EQ(bytes.size() % AesBlockSize, 0u) << "the file is the ciphertext alone";

    auto loaded = LoadDataFile(bytes, "Config.vorp", kSalt);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value(), Sample());
    // "Serial No" was set first but sorts after "Bundle Version", so finding it in front shows
    // insertion order survived.
    EXPECT_EQ(loaded.Value().Members().begin()->first, "Serial No");

    // A copy under another name takes that name as its pass phrase and does not open.
    const auto copy = folder / "Copy.vorp";
    ASSERT_TRUE(WriteFileAtomic(copy, bytes).Ok());
    auto copied = LoadDataFile(ReadFile(copy).Value(), "Copy.vorp", kSalt);
    EXPECT_FALSE(copied.Ok());
    EXPECT_FALSE(LoadDataFile(bytes, "Config.vorp", ByteVector(15, 0)).Ok()) << "nor under another salt";
}

TEST(DataFile, BytesFollowTheLayersOfTheForm)
{
    const auto bytes = EncodeDataFile(Json::Object(), "Data.vorp", kSalt).Value();
    // Undo each layer by hand: PBKDF2 bytes 0-31 key, 32-47 IV; AES; Base64; bzip2; packed.
    const auto derived = Pbkdf2Sha1("Data.vorp", kSalt, 1000, 48).Value();
    // 48 derived bytes split into a 32-byte AES-256 key and a 16-byte IV.
    const ByteVector key(derived.begin(), derived.begin() + 32);
    const ByteVector iv(derived.begin() + 32, derived.end());
    const auto text = AesDecrypt(bytes, key, iv).Value();
    const auto packed = Base64Decode(std::string(text.begin(), text.end()));
    ASSERT_TRUE(packed);
    EXPECT_EQ(Bzip2Decompress(*packed).Value(), (ByteVector{2, 0, 0, 0, 0}))
        << "an empty object packs to 02 00 00 00 00";
}

TEST(DataFile, DamagedFilesFailWithoutAPartOfATree)
{
    const auto good = EncodeDataFile(Sample(), "Data.vorp", kSalt).Value();
    auto flipped = good;
    flipped[flipped.size() / 2] ^= 0x01;
    // Eight bytes are under one 16-byte block, and dropping one byte leaves a length that is no
    // multiple of 16. Dropping 16 keeps whole blocks, so that case has to fail in a later layer.
    const std::vector<std::pair<ByteVector, const char*>> cases = {
        {ByteVector(good.begin(), good.begin() + 8), "shorter than one cipher block"},
        {ByteVector(good.begin(), good.end() - 1), "not a data file of this name"},
        {flipped, ""},
        {ByteVector(good.begin(), good.end() - 16), ""},
    };
    for (const auto& [bytes, error] : cases) {
        auto loaded = LoadDataFile(bytes, "Data.vorp", kSalt);
        ASSERT_FALSE(loaded.Ok()) << error;
        // An empty expected text is found at position 0 of any message, so those two cases only
        // demand a failure.
        EXPECT_NE(loaded.Error().find(error), std::string::npos) << loaded.Error();
    }
}
