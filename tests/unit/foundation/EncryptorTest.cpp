/*
 * Checks that Encryptor's ciphers can be undone and that its unpacking writes only where a patch
 * may write. The cipher half goes through the byte, file and stream forms, mixing them so that the
 * output of one is opened by another. The unpacking half feeds gzip data to Compress, whose last
 * argument chooses packing (true) or unpacking (false), and then looks at the target and its
 * surroundings. The tests share the data folder, so SetUp empties the two patch folders each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "game/foundation/Encryptor.h"
#include "tests/unit/foundation/FoundationTestSetup.h"

namespace {

// Copies the characters as they are, with no terminating zero, so sizes match the text exactly.
engine::ByteVector Bytes(std::string_view text)
{
    return engine::ByteVector(text.begin(), text.end());
}

class EncryptorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        solvane::testing::LoadTestDeployment();
        // Unpacking writes only the patch's own folders.
        m_folder = engine::Settings::DataFolder();
        // Must be empty at the start: one test counts the entries in Charts to find files left
        // over.
        solvane::testing::FreshDataFolder("Charts");
        solvane::testing::FreshDataFolder("Assets");
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(EncryptorTest, CipherRoundTripsAndNeedsThePassPhrase)
{
    const auto vPlain = Bytes("the receipt of a purchase");
    auto vCipher = Encryptor::EncryptByteToByte(vPlain, "Receipt.vorp");
    ASSERT_TRUE(vCipher);
    // The text has 25 bytes, which is no multiple of 16, so a size in whole blocks shows that the
    // cipher pads.
    EXPECT_EQ(vCipher.Value().size() % 16, 0u);
    EXPECT_EQ(Encryptor::DecryptByteToByte(vCipher.Value(), "Receipt.vorp").Value(), vPlain);
    auto vWrong = Encryptor::DecryptByteToByte(vCipher.Value(), "Other.vorp");
    // A wrong pass phrase can by chance yield padding that looks valid, so either an error or
    // different bytes is accepted.
    EXPECT_TRUE(!vWrong || vWrong.Value() != vPlain);

    ASSERT_TRUE(engine::WriteFileAtomic(PathOf("plain.txt"), vPlain));
    ASSERT_TRUE(Encryptor::EncryptToFile(PathOf("plain.txt"), PathOf("sealed.bin"), "x"));
    ASSERT_TRUE(Encryptor::DecryptToFile(PathOf("sealed.bin"), PathOf("open.txt"), "x"));
    EXPECT_EQ(engine::ReadFile(PathOf("open.txt")).Value(), vPlain);
    EXPECT_EQ(*Encryptor::DecryptToByte(PathOf("sealed.bin"), "x").Value(), vPlain);

    // The call itself succeeds and holds an empty pointer, so callers must test the value before
    // they dereference it.
    EXPECT_FALSE(Encryptor::DecryptToByte(PathOf("missing.bin"), "x").Value()) << "a missing file gives none";
    // A missing source is no error here either: the call reports success and creates no output
    // file.
    EXPECT_TRUE(Encryptor::EncryptToFile(PathOf("missing.bin"), PathOf("never.bin"), "x"));
    EXPECT_FALSE(engine::FileExists(PathOf("never.bin")));

    std::istringstream vIn(std::string("streamed"));
    std::ostringstream vOut;
    ASSERT_TRUE(Encryptor::EncryptToStream(vIn, vOut, "s"));
    const std::string strSealed = vOut.str();
    // What the stream form sealed is opened by the byte form, so both must use the same layout and
    // key.
    auto vBack = Encryptor::DecryptByteToByte(Bytes(strSealed), "s");
    ASSERT_TRUE(vBack);
    EXPECT_EQ(vBack.Value(), Bytes("streamed"));
}

TEST_F(EncryptorTest, UnpacksIntoTheDataFolderReplacingAFolder)
{
    // About three million bytes with a different ending, so output that stops early or loses its
    // last piece does not compare equal.
    const auto vContent = Bytes(std::string(3'000'000, 'c') + "tail");
    const auto vPacked = engine::GzipCompress(vContent).Value();

    const std::string strTarget = PathOf("Charts/global.vorp");
    // A folder with content stands where the file has to go, and unpacking must put the file in
    // its place.
    ASSERT_TRUE(engine::CreateDirectories(strTarget + "/inner"));
    ASSERT_TRUE(Encryptor::Compress(vPacked, strTarget, false));
    EXPECT_EQ(engine::ReadFile(strTarget).Value(), vContent);

    // Packs the unpacked file and unpacks it again through the overload that takes paths, so both
    // directions are covered.
    ASSERT_TRUE(Encryptor::Compress(strTarget, PathOf("Assets/again.gz"), true));
    ASSERT_TRUE(Encryptor::Compress(PathOf("Assets/again.gz"), PathOf("Assets/again"), false));
    EXPECT_EQ(engine::ReadFile(PathOf("Assets/again")).Value(), vContent);

    std::istringstream vIn(std::string(vPacked.begin(), vPacked.end()));
    std::ostringstream vOut;
    ASSERT_TRUE(Encryptor::Compress(vIn, vOut, false));
    EXPECT_EQ(vOut.str().size(), vContent.size());
}

TEST_F(EncryptorTest, ABadDownloadLeavesTheOldFileWhole)
{
    const std::string strTarget = PathOf("Charts/global.vorp");
    ASSERT_TRUE(engine::WriteFileAtomic(strTarget, Bytes("old and good")));
    auto vPacked = engine::GzipCompress(Bytes(std::string(100'000, 'n'))).Value();
    // Keeps the first half only: the data begins as valid gzip and the failure comes while
    // unpacking is under way.
    vPacked.resize(vPacked.size() / 2);

    EXPECT_FALSE(Encryptor::Compress(vPacked, strTarget, false));
    EXPECT_EQ(engine::ReadFile(strTarget).Value(), Bytes("old and good"));
    // Counts everything in the folder; the one entry allowed is the old target itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "Charts"),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left";
}

TEST_F(EncryptorTest, RefusesTargetsThatAreNoPatchFiles)
{
    // The packed data is valid, so each refusal below can only be due to the target path.
    const auto vPacked = engine::GzipCompress(Bytes("x")).Value();
    const auto vData = engine::Settings::DataFolder();
    for (const char* strOwn :
         {"DeviceId", "DeviceId.bak", "Config.vorp", "Config.vorp.bak", "Receipt.vorp", "Data.vorp"}) {
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf(strOwn), Bytes("own state")));
    }
    // Covers paths that climb out of the data folder, the folder itself, relative paths, the
    // client's own files and folders no patch writes to. "Charts/../Config.vorp" begins in a
    // permitted folder but resolves to an own file, and "Charts" alone is refused although files
    // below it are accepted.
    const std::string vRefused[] = {
        PathOf("../../escaped.txt"),
        PathOf("Charts/../../escaped.txt"),
        (vData.parent_path() / "outside.txt").string(),
        vData.string(),
        vData.string() + "/",
        PathOf("folder/"),
        "relative.txt",
        PathOf("DeviceId"),
        PathOf("DeviceId.bak"),
        PathOf("Config.vorp"),
        PathOf("Config.vorp.bak"),
        PathOf("Receipt.vorp"),
        PathOf("Data.vorp"),
        PathOf("Charts"),
        PathOf("Assets"),
        PathOf("Charts/../Config.vorp"),
        PathOf("Banner/banner_1.png"),
        PathOf("other/x.vorp"),
    };
    for (const auto& strTarget : vRefused) {
        EXPECT_FALSE(Encryptor::Compress(vPacked, strTarget, false)) << strTarget;
    }
    for (const char* strOwn :
         {"DeviceId", "DeviceId.bak", "Config.vorp", "Config.vorp.bak", "Receipt.vorp", "Data.vorp"}) {
        // A refusal must also come before anything is written, so the contents are compared and
        // not just the result.
        EXPECT_EQ(engine::ReadFile(PathOf(strOwn)).Value(), Bytes("own state")) << strOwn;
    }
    EXPECT_TRUE(engine::DirectoryExists(PathOf("Charts")));
    EXPECT_FALSE(engine::FileExists(vData.parent_path() / "outside.txt"));
    EXPECT_FALSE(engine::FileExists(vData.parent_path() / "escaped.txt"));
    EXPECT_TRUE(engine::DirectoryExists(vData)) << "the data folder itself is never replaced";

    EXPECT_TRUE(Encryptor::Compress(vPacked, PathOf("AssetBundleConfig.vorp"), false))
        << "the bundle map is one";
    // The folder "stage" does not exist yet, so unpacking has to create it on the way.
    EXPECT_TRUE(Encryptor::Compress(vPacked, PathOf("Charts/stage/stage_1.vorp"), false));
}

} // namespace
