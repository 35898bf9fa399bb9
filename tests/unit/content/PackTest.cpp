// The packer end to end on a small content folder: what it writes, and that a fault
// writes nothing.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "tests/unit/io/TestFolder.h"
#include "tools/pack/OpenDataFile.h"
#include "tools/pack/Packer.h"

using namespace engine;
using solvane::pack::PackOptions;

namespace {

// Has to stay equal, byte for byte, to the dataFileSalt that SetUp writes into deployment.json:
// the packer takes its salt from there, and LoadData reads the result with this one.
const ByteVector kSalt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// SetUp writes the content anew for each test, so a test may damage it freely. Nothing is packed
// until the test itself calls Pack with m_options.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write("deployment.json", R"({"apiUrl": "https://127.0.0.1:8083/function/",
                                     "dataFileSalt": "0102030405060708090a0b0c0d0e0f"})");
        Write("content/bundles.yaml", R"(bundles:
  - name: resources
    scenes: [start]
  - name: ui
    assets: ["Prefabs/**"]
  - name: base
    assets: ["JQ_*", "Icons/*", "Atlases/*"]
  - name: sound
    assets: ["Sounds/*"]
)");
        Write("content/templates/Prefabs/UI/frame.yaml", "components: [{class: Component}]\n");
        Write(
            "content/skin/pieces.json",
            R"({"width": 64, "pieces": [{"name": "dot", "kind": "solid", "w": 6, "h": 6, "fill": ["#FF0000"]}]})");
        Write("content/scenes/start.yaml", "roots: [{base: Prefabs/UI/frame, name: Screen}]\n");
        Write("content/text/JQ_LOCALIZATION.csv", "KEY,English\ntext_key_ok,OK\n");
        // A PNG signature followed by plain text, so not a picture that could be decoded. The
        // tests expect it to be packed without a fault all the same.
        Write("content/pictures/Icons/dot.png", std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
        // The first part of the file name becomes the data file, Charts/jq_class_chart.vorp, and
        // the second the table inside it, JQ_CLASS_CHART. The first row has an empty fSpeed and
        // the second an empty strName.
        Write("content/charts/jq_class_chart.JQ_CLASS_CHART.csv", "iID,strName,fSpeed\n1,Knight,\n2,,1.5\n");
        m_options = PackOptions{m_folder / "content", m_folder / "package", m_folder / "deployment.json"};
    }

    void Write(const std::string& name, std::string_view text)
    {
        // A failed ASSERT leaves this helper but not its caller, which goes on with the file
        // missing.
        ASSERT_TRUE(WriteFileAtomic(m_folder / name, text).Ok());
    }

    // Reads a data file of the package under its own file name, which is part of what opens it.
    // GoogleTest allows ASSERT only in functions that return void, so a failure is recorded with
    // EXPECT and an empty Json is returned for the caller's checks to stumble over.
    Json LoadData(const std::string& relative)
    {
        auto bytes = ReadFile(m_folder / "package" / relative);
        EXPECT_TRUE(bytes.Ok()) << relative;
        auto tree = LoadDataFile(bytes.ValueOr({}), FileNamePart(relative), kSalt);
        EXPECT_TRUE(tree.Ok()) << tree.Error();
        return tree.ValueOr(Json());
    }

    // Text that is not Base64 gives "?", so a value stored without encoding fails the comparison
    // instead of passing.
    static std::string Decoded(const Json& value) { return Base64DecodeText(value.Text()).value_or("?"); }

    TestFolder m_folder;
    PackOptions m_options;
};

} // namespace

TEST_F(PackTest, WritesBundlesTheBundleMapAndCharts)
{
    const auto faults = solvane::pack::Pack(m_options);
    // The message reads faults[0] only when the assertion fails, and then the list has at least
    // one entry.
    ASSERT_TRUE(faults.empty()) << faults[0].Text();

    auto ui = Bundle::Open(m_folder / "package/Assets/ui");
    ASSERT_TRUE(ui.Ok()) << ui.Error();
    EXPECT_EQ(ui.Value()->AssetNames(), std::vector<std::string>{"Prefabs/UI/frame"});
    // The last part of a name is enough to load an asset: "frame" finds Prefabs/UI/frame, as "dot"
    // and "skin" do below.
    EXPECT_TRUE(ui.Value()->LoadTemplate("frame"));
    auto base = Bundle::Open(m_folder / "package/Assets/base");
    ASSERT_TRUE(base.Ok()) << base.Error();
    EXPECT_EQ(base.Value()->LoadText("JQ_LOCALIZATION"), "KEY,English\ntext_key_ok,OK\n");
    EXPECT_TRUE(base.Value()->LoadPicture("dot"));
    auto resources = Bundle::Open(m_folder / "package/resources");
    ASSERT_TRUE(resources.Ok()) << resources.Error();
    EXPECT_EQ(resources.Value()->SceneNames(), std::vector<std::string>{"start"});

    // The atlas step's skin: a picture and its description under one name.
    const auto skinPicture = base.Value()->LoadPicture("Atlases/skin");
    ASSERT_TRUE(skinPicture);
    // Has to come before the next line, which steps four bytes past begin().
    ASSERT_GT(skinPicture->size(), 4u);
    EXPECT_EQ(ByteVector(skinPicture->begin(), skinPicture->begin() + 4), (ByteVector{0x89, 'P', 'N', 'G'}));
    const auto skin = Json::Parse(base.Value()->LoadText("skin").value_or(""));
    ASSERT_TRUE(skin.Ok()) << skin.error;
    EXPECT_EQ(skin.tree["sprites"][0]["name"].Text(), "dot");

    // The clips made in code, as WAV files that read back the same.
    auto sound = Bundle::Open(m_folder / "package/Assets/sound");
    ASSERT_TRUE(sound.Ok()) << sound.Error();
    EXPECT_EQ(sound.Value()->AssetNames(),
              (std::vector<std::string>{"Sounds/click", "Sounds/hit", "Sounds/coin", "Sounds/music_loop"}));
    auto hit = AudioClip::FromBundle(*sound.Value(), "hit");
    ASSERT_TRUE(hit.Ok()) << hit.Error();
    // The samples are compared exactly, without a tolerance, so neither writing the WAV nor
    // reading it may change a value, and Generate has to give the same samples at every call.
    EXPECT_EQ(hit.Value()->Samples(), AudioClip::Generate(GeneratedClip::Hit)->Samples());

    // The map lists the asset bundles (not the built-in one), in bundles.yaml's order,
    // with Base64 names and lower-case asset paths.
    const auto map = LoadData("AssetBundleConfig.vorp");
    ASSERT_EQ(map.Count(), 3u);
    EXPECT_EQ(map.Members().begin()->first, "ui");
    EXPECT_EQ(Decoded(map["ui"]["Assets"][0]), "prefabs/ui/frame");
    EXPECT_EQ(map["ui"]["Scenes"].Count(), 0u);
    EXPECT_EQ(Decoded(map["base"]["Assets"][0]), "jq_localization");
    // The indexes rely on the order of the assets inside a bundle, which is not alphabetical:
    // icons/dot would otherwise come before jq_localization.
    EXPECT_EQ(Decoded(map["base"]["Assets"][1]), "icons/dot");

    const auto chart = LoadData("Charts/jq_class_chart.vorp");
    const auto& rows = chart["JQ_CLASS_CHART"];
    ASSERT_EQ(rows.Count(), 2u);
    EXPECT_EQ(Decoded(rows[0]["strName"]), "Knight");
    EXPECT_FALSE(rows[0].Contains("fSpeed")) << "an empty cell leaves the key out";
    // Numbers are stored as Base64 text too, just as they stand in the cell.
    EXPECT_EQ(Decoded(rows[1]["fSpeed"]), "1.5");
}

TEST_F(PackTest, AFaultWritesNothingAndOnlyAPackageIsReplaced)
{
    ASSERT_TRUE(solvane::pack::Pack(m_options).empty());
    const auto before = ReadFile(m_folder / "package/Assets/ui").Value();

    Write("content/templates/Prefabs/UI/frame.yaml", "components: [{class: Component}]\nextra: 1\n");
    Write("content/templates/Loose/thing.yaml", "name: thing\n");
    Write("content/animation/walk.yaml", "name: walk\n");
    Write("content/.editor/state", "ignored");
    auto faults = solvane::pack::Pack(m_options);
    ASSERT_EQ(faults.size(), 3u) << faults[0].Text() << "\n" << faults.back().Text();
    EXPECT_EQ(faults[0].Text(), "content/animation/walk.yaml: not content that the packer reads "
                                "(docs/content.md lists what it takes)");
    EXPECT_EQ(faults[1].Text(),
              "content/templates/Loose/thing.yaml: Loose/thing is in no bundle of bundles.yaml");
    EXPECT_EQ(faults[2].Text(), "content/templates/Prefabs/UI/frame.yaml:2: frame: unknown key 'extra'");
    EXPECT_EQ(ReadFile(m_folder / "package/Assets/ui").Value(), before) << "the old package stays";

    // The content is put right again, so that the one fault left can come only from the output
    // folder, which exists and holds something other than a package.
    Write("content/templates/Prefabs/UI/frame.yaml", "components: [{class: Component}]\n");
    ASSERT_TRUE(RemoveAll(m_folder / "content/templates/Loose").Ok());
    ASSERT_TRUE(RemoveAll(m_folder / "content/animation").Ok());
    Write("elsewhere/keep.txt", "mine");
    m_options.output = m_folder / "elsewhere";
    faults = solvane::pack::Pack(m_options);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].message.find("not a package"), std::string::npos);
    EXPECT_TRUE(FileExists(m_folder / "elsewhere/keep.txt"));
}

TEST_F(PackTest, OpenShowsADataFileAsStoredOrSaysWhyNot)
{
    ASSERT_TRUE(solvane::pack::Pack(m_options).empty());
    const auto map = m_folder / "package/AssetBundleConfig.vorp";
    auto shown = solvane::pack::OpenDataFile(map, m_options.deployment);
    ASSERT_TRUE(shown.Ok()) << shown.Error();
    auto parsed = Json::Parse(shown.Value());
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.tree, LoadData("AssetBundleConfig.vorp"));
    // LoadData and the shown text agree as trees; this looks for the encoded form itself, so
    // decoding the values for display would fail here.
    EXPECT_NE(shown.Value().find(Base64Encode("prefabs/ui/frame")), std::string::npos)
        << "values are shown as stored";

    // The name is the pass phrase: a copy under another name does not open.
    ASSERT_TRUE(WriteFileAtomic(m_folder / "Renamed.vorp", ReadFile(map).Value()).Ok());
    Write("other.json", R"({"apiUrl": "x", "dataFileSalt": "0f0e0d0c0b0a090807060504030201"})");
    // File name and salt both have to be the ones used for packing. A wrong one gives the same
    // reason in either case, while a file that cannot be read is named in the error. The first and
    // third entry hold the same stored bytes and differ in just one of the two.
    const std::tuple<std::filesystem::path, std::filesystem::path, const char*> refusals[] = {
        {m_folder / "Renamed.vorp", m_options.deployment, "not a data file of this name"},
        {m_folder / "missing.vorp", m_options.deployment, "missing.vorp"},
        {map, m_folder / "other.json", "not a data file of this name"},
        {map, m_folder / "no-deployment.json", "no-deployment.json"},
    };
    for (const auto& [file, deployment, reason] : refusals) {
        auto refused = solvane::pack::OpenDataFile(file, deployment);
        ASSERT_FALSE(refused.Ok()) << file;
        EXPECT_NE(refused.Error().find(reason), std::string::npos) << refused.Error();
    }
}
