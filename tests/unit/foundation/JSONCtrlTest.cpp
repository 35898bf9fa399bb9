/*
 * Checks how values are kept in a settings tree and how whole trees are written to data files and
 * text files. SetData encodes a value as Base64 and the typed getters decode and parse it, while
 * SetString and GetString handle the stored text as it is. A data file is encrypted with a key
 * derived from its file name, so the tests take care over names and load the salt first.
 * FixtureTree and the fixed bytes describe the same tree from two sides, which lets reading and
 * writing be checked apart from each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "tests/unit/foundation/FoundationTestSetup.h"

namespace {

using engine::Json;

std::string Encoded(std::string_view text)
{
    return engine::Base64Encode(text);
}

// Written by a separate program from the data-file form alone: the packed tree, bzip2
// at block size 9, Base64, AES-256-CBC keyed by PBKDF2-HMAC-SHA1 over "Config.vorp"
// with the salt 00..0e and 1000 rounds. The tree uses every leaf tag.
const char* const kConfigFixture =
    "2caa0dacf37da718aed363810d85a29e64226a38b89a9ae93148024aa4a627696f2b908c5c33a12a"
    "672dcc6ae0e5faafa54bbbf78e88e00724df2571eb048de26ff0f753e4358027ddf28bfd0ff785dd"
    "ef6616de79aea5ada59717a7b159de0a2c93e8af088e8c348140c1180788fa3ee9c338b96fafc9f7"
    "e739c04dcd51730224f7a736175ccbd067a406dc38bc62d2a5ad5a1fe5edf468ee4e2652bd4dc55a"
    "2397e783dea07e62550ecbb9887d82006881593880180d7591d310e23c140665107e07f3379d5f7d"
    "fb3fa69a9941f389";

// Reads two hex digits for each byte, so "0aff" gives 0x0A and 0xFF. A single digit left at the
// end is ignored.
engine::ByteVector FromHex(std::string_view text)
{
    engine::ByteVector bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The tree of the fixture, members in its order.
Json FixtureTree()
{
    Json tree = Json::Object();
    // The stored form of "12", which the fixture test reads back through GetINT.
    tree.Set("Serial No", Json("MTI="));
    tree.Set("a", Json("1234"));
    Json list = Json::Array();
    // Leaves are texts even when they look like numbers or truth values, and each must come back
    // letter for letter: "007" may not turn into "7".
    for (const char* leaf : {"007", "true", "1.5", "0.1234567891", "-5"}) {
        list.Add(Json(leaf));
    }
    tree.Set("Zed", list);
    tree.Set("Name", Json(Encoded("한국어")));
    tree.Set("empty", Json::Object());
    return tree;
}

class JSONCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to run before any data file is read or written, since the salt is part of the key.
        solvane::testing::LoadTestDeployment();
        m_folder = solvane::testing::FreshDataFolder("json");
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(JSONCtrlTest, ValuesAreStoredEncodedAndReadBackTyped)
{
    Json vData = Json::Object();
    JQ_JSONCtrl::SetData(vData, "Serial No", "12");
    EXPECT_EQ(JQ_JSONCtrl::GetINT(vData, "Serial No", 0), 12);
    // GetString shows the encoded text that is really stored, while GetData gives the original
    // back.
    EXPECT_EQ(JQ_JSONCtrl::GetString(vData, "Serial No"), Encoded("12"));
    EXPECT_EQ(JQ_JSONCtrl::GetData(vData, "Serial No"), "12");

    JQ_JSONCtrl::SetData(vData, "Serial No", "13");
    JQ_JSONCtrl::SetData(vData, "Other", "x");
    JQ_JSONCtrl::SetData(vData, "Serial No", "14");
    EXPECT_EQ(vData.Members().Keys(), (std::vector<std::string>{"Serial No", "Other"}))
        << "replaced in place";

    // Passing no value removes the key, after which the getters return the caller's default.
    JQ_JSONCtrl::SetData(vData, "Serial No", std::nullopt);
    EXPECT_FALSE(vData.Contains("Serial No"));
    EXPECT_EQ(JQ_JSONCtrl::GetINT(vData, "Serial No", -3), -3);
    EXPECT_EQ(JQ_JSONCtrl::GetData(vData, "Serial No"), std::nullopt);

    JQ_JSONCtrl::SetString(vData, "v5", "plain");
    EXPECT_EQ(JQ_JSONCtrl::GetString(vData, "v5"), "plain");

    Json vList = Json::Array();
    vList.Add(Json("kept"));
    // An array has no keys, so the call changes nothing and neither converts the node nor adds an
    // element.
    JQ_JSONCtrl::SetData(vList, "key", "1");
    EXPECT_TRUE(vList.IsArray()) << "a node that cannot hold keys is left alone";
    EXPECT_EQ(vList.Count(), 1u);
}

TEST_F(JSONCtrlTest, TypedGettersFallBackToTheirDefaults)
{
    struct Case {
        const char* text;
        int iInt;
        std::int64_t lLong;
        int btByte;
        float fFloat;
    };
    // Each row lists what the four getters give for one text. "300" fits an int but not a byte (at
    // most 255), so the byte default 99 comes back. "8589934592" is 2^33, too large for an int but
    // not for a 64-bit number. Thousands separators and exponents are accepted only by the float
    // getter, and a leading space by all four.
    const Case vCases[] = {
        {" 7", 7, 7, 7, 7.0f},
        {"-12", -12, -12, 99, -12.0f},
        {"300", 300, 300, 99, 300.0f},
        {"8589934592", -1, 8589934592, 99, 8589934592.0f},
        {"1,234.5", -1, -1, 99, 1234.5f},
        {"2.5e2", -1, -1, 99, 250.0f},
        {"abc", -1, -1, 99, -1.0f},
        {"", -1, -1, 99, -1.0f},
    };
    for (const auto& vCase : vCases) {
        Json vData = Json::Object();
        JQ_JSONCtrl::SetData(vData, "k", vCase.text);
        EXPECT_EQ(JQ_JSONCtrl::GetINT(vData, "k", -1), vCase.iInt) << vCase.text;
        EXPECT_EQ(JQ_JSONCtrl::GetLONG(vData, "k", -1), vCase.lLong) << vCase.text;
        EXPECT_EQ(JQ_JSONCtrl::GetBYTE(vData, "k", 99), vCase.btByte) << vCase.text;
        EXPECT_FLOAT_EQ(JQ_JSONCtrl::GetFLOAT(vData, "k", -1.0f), vCase.fFloat) << vCase.text;
    }

    const Json vEmpty = Json::Object();
    // The flag picks the default for a date that is missing or cannot be read: true gives the
    // latest possible date, false the earliest.
    EXPECT_EQ(JQ_JSONCtrl::GetDateTime(vEmpty, "dt", true), engine::DateTime::MaxValue());
    EXPECT_EQ(JQ_JSONCtrl::GetDateTime(vEmpty, "dt", false), engine::DateTime::MinValue());
    EXPECT_EQ(JQ_JSONCtrl::GetINT(Json("not an object"), "k", 5), 5);

    Json vData = Json::Object();
    // A leap day with milliseconds, so the text form must keep the fraction of a second for the
    // two dates to be equal.
    const auto dtWhen = *engine::DateTime::FromParts(2024, 2, 29, 23, 59, 58, 250);
    JQ_JSONCtrl::SetData(vData, "dt", dtWhen.ToString());
    JQ_JSONCtrl::SetData(vData, "bad", "yesterday");
    EXPECT_EQ(JQ_JSONCtrl::GetDateTime(vData, "dt", false), dtWhen);
    EXPECT_EQ(JQ_JSONCtrl::GetDateTime(vData, "bad", true), engine::DateTime::MaxValue());
}

TEST_F(JSONCtrlTest, AValueThatIsNotBase64AbandonsTheRead)
{
    Json vData = Json::Object();
    // Stored past the encoding, so decoding itself fails. That throws, unlike text that decodes
    // but does not parse, which gives the default; callers that read files must be ready for it.
    JQ_JSONCtrl::SetString(vData, "k", "not base64!");
    EXPECT_THROW((void)JQ_JSONCtrl::GetINT(vData, "k", 0), std::runtime_error);
}

TEST_F(JSONCtrlTest, AFileOfTheFormOpensHereAndOursMatchesIt)
{
    const auto vFixture = FromHex(kConfigFixture);
    // The name matters: the fixture was encrypted for "Config.vorp" and would not open under
    // another.
    ASSERT_TRUE(engine::WriteFileAtomic(PathOf("Config.vorp"), vFixture));
    auto vLoaded = JQ_JSONCtrl::LoadFromDataFile(PathOf("Config.vorp"));
    ASSERT_TRUE(vLoaded) << vLoaded.Error();
    EXPECT_EQ(vLoaded.Value(), FixtureTree()) << vLoaded.Value().ToText();
    EXPECT_EQ(JQ_JSONCtrl::GetINT(vLoaded.Value(), "Serial No", 0), 12);

    // The folder differs but the file name is the same, so the key is the same too.
    ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(PathOf("Written/Config.vorp"), FixtureTree()));
    auto vWritten = engine::ReadFile(PathOf("Written/Config.vorp"));
    ASSERT_TRUE(vWritten);
    // Holds only while writing has no random part, and while member order and leaf tags match the
    // fixture.
    EXPECT_EQ(vWritten.Value(), vFixture) << "the same tree gives the same bytes";
}

TEST_F(JSONCtrlTest, AFileOpensOnlyUnderItsOwnName)
{
    ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(PathOf("Config.vorp"), FixtureTree()));
    std::filesystem::copy_file(PathOf("Config.vorp"), PathOf("Data.vorp"));
    EXPECT_FALSE(JQ_JSONCtrl::LoadFromDataFile(PathOf("Data.vorp")));
    // The second argument supplies the name the key is made from, so a renamed copy can still be
    // opened.
    auto vUnderOwnName = JQ_JSONCtrl::LoadFromDataFile(PathOf("Data.vorp"), "Config.vorp");
    ASSERT_TRUE(vUnderOwnName) << vUnderOwnName.Error();
    EXPECT_EQ(vUnderOwnName.Value(), FixtureTree());
}

TEST_F(JSONCtrlTest, DamagedFilesFailWithoutATree)
{
    ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(PathOf("Config.vorp"), FixtureTree()));
    const auto vGood = engine::ReadFile(PathOf("Config.vorp")).Value();

    engine::ByteVector vFlipped = vGood;
    vFlipped[vFlipped.size() / 2] ^= 0x40;
    // An empty file, less than one 16-byte block, a file short of its last block, one flipped bit,
    // and whole blocks of meaningless bytes. The third and the last still have a length that is a
    // multiple of 16, so checking the length alone would not reject them.
    const engine::ByteVector vCases[] = {
        {},
        engine::ByteVector(vGood.begin(), vGood.begin() + 15),
        engine::ByteVector(vGood.begin(), vGood.end() - 16),
        vFlipped,
        engine::ByteVector(64, 0xA5),
    };
    for (const auto& vBytes : vCases) {
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf("Config.vorp"), vBytes));
        auto vLoaded = JQ_JSONCtrl::LoadFromDataFile(PathOf("Config.vorp"));
        EXPECT_FALSE(vLoaded) << vBytes.size() << " bytes opened";
    }
    EXPECT_FALSE(JQ_JSONCtrl::LoadFromDataFile(PathOf("Missing.vorp")));
}

TEST_F(JSONCtrlTest, TextFilesRoundTrip)
{
    ASSERT_TRUE(JQ_JSONCtrl::SaveToTextFile(PathOf("tree.json"), FixtureTree()));
    auto vLoaded = JQ_JSONCtrl::LoadFromTextFile(PathOf("tree.json"));
    ASSERT_TRUE(vLoaded) << vLoaded.Error();
    EXPECT_EQ(vLoaded.Value(), FixtureTree());
    // Ends in the middle of a member, so the parser must report an error and not return the part
    // it has read.
    ASSERT_TRUE(engine::WriteFileAtomic(PathOf("broken.json"), std::string("{\"a\":")));
    EXPECT_FALSE(JQ_JSONCtrl::LoadFromTextFile(PathOf("broken.json")));
}

} // namespace
