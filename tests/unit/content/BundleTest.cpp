// Bundles: opening, assets by name and kind, closing, background opening, and
// damaged archives.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLoad.h"
#include "tests/sample/SampleParts.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/content/ContentFixture.h"
#include "tests/unit/io/TestFolder.h"

using namespace engine;
using solvane::sample::SampleBlock;
using solvane::testing::Yaml;

namespace {

// A zip archive of stored (uncompressed) entries, written by hand so that a test can
// put anything in it.
class StoredZip {
public:
    // Writes a local header, the name and the raw data, and remembers what the central directory
    // must repeat. Nothing checks for duplicate names.
    void Add(const std::string& name, const ByteVector& data)
    {
        // Taken before anything is appended, because the directory points at the header's first
        // byte. After a first entry named manifest with 15 bytes of data, the next offset is 30 +
        // 8 + 15 = 53.
        const auto offset = static_cast<std::uint32_t>(m_bytes.size());
        const auto crc = Crc32(data);
        Put32(0x04034b50);
        PutCommon(crc, data.size(), name.size());
        // An extra field of length zero completes the fixed header: 4 bytes of signature, 24 from
        // PutCommon and these 2 make the 30 that DataStart counts on.
        Put16(0);
        m_bytes.insert(m_bytes.end(), name.begin(), name.end());
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
        m_central.push_back({name, crc, static_cast<std::uint32_t>(data.size()), offset});
    }

    // The archive: the entries so far, their central directory and its end record.
    ByteVector Bytes()
    {
        // The directory is written into m_bytes with the same Put helpers, so the entries are
        // copied first and put back at the end. More entries can then be added and Bytes called
        // again.
        const auto entries = m_bytes;
        const auto start = static_cast<std::uint32_t>(m_bytes.size());
        for (const auto& entry : m_central) {
            Put32(0x02014b50);
            // The version that made the entry exists only in central headers and comes before the
            // shared part.
            Put16(20);
            PutCommon(entry.crc, entry.size, entry.name.size());
            // These are the lengths of the extra field and comment, the disk number and the
            // internal attributes, then the 32-bit external attributes. All must be present, even
            // as zeros, for the offset to land in its place.
            Put16(0);
            Put16(0);
            Put16(0);
            Put16(0);
            Put32(0);
            Put32(entry.offset);
            m_bytes.insert(m_bytes.end(), entry.name.begin(), entry.name.end());
        }
        // Measured before the end record is appended, since that record is not part of the
        // directory.
        const auto size = static_cast<std::uint32_t>(m_bytes.size()) - start;
        Put32(0x06054b50);
        // The end record holds two disk numbers, the entry count for this disk and in total, the
        // directory's size and start, and an empty comment.
        Put16(0);
        Put16(0);
        Put16(static_cast<std::uint16_t>(m_central.size()));
        Put16(static_cast<std::uint16_t>(m_central.size()));
        Put32(size);
        Put32(start);
        Put16(0);
        auto archive = std::move(m_bytes);
        m_bytes = entries;
        return archive;
    }

    // Where the data of the entry added first begins.
    static constexpr std::size_t DataStart(std::size_t nameLength) { return 30 + nameLength; }

private:
    // What a central header needs to know about an entry already written; offset is that of its
    // local header.
    struct Central {
        std::string name;
        std::uint32_t crc;
        std::uint32_t size;
        std::uint32_t offset;
    };

    // The CRC-32 that ZIP uses, worked out bit by bit without a table. Empty data gives 0, because
    // the initial value is simply inverted again.
    static std::uint32_t Crc32(const ByteVector& data)
    {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (auto byte : data) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) {
                // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
                // polynomial is applied only when the bit shifted out is 1.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return ~crc;
    }

    // Version, flags, method, time, date, CRC, sizes and name length: the part that
    // local and central headers share.
    void PutCommon(std::uint32_t crc, std::size_t size, std::size_t nameLength)
    {
        Put16(20);
        Put16(0);
        Put16(0);
        Put16(0);
        // A DOS date packs the day in the low five bits and the month above them: 0x21 is day 1 of
        // month 1, in the base year 1980. Zero would be no valid date.
        Put16(0x21);
        Put32(crc);
        // The packed and unpacked sizes are equal because the data is stored without compression.
        Put32(static_cast<std::uint32_t>(size));
        Put32(static_cast<std::uint32_t>(size));
        Put16(static_cast<std::uint16_t>(nameLength));
    }
    // Low byte first, as ZIP requires on any host.
    void Put16(std::uint16_t value)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(value));
        m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    // Low half first, so 0x04034b50 comes out as the bytes 50 4b 03 04.
    void Put32(std::uint32_t value)
    {
        Put16(static_cast<std::uint16_t>(value));
        Put16(static_cast<std::uint16_t>(value >> 16));
    }

    ByteVector m_bytes;
    std::vector<Central> m_central;
};

ByteVector BytesOf(std::string_view text)
{
    return ByteVector(text.begin(), text.end());
}

// A packed manifest with a single text asset. Both arguments are pasted into the JSON unescaped,
// so they must not contain quotes or backslashes. Whether the named entry is really in the archive
// is up to the caller.
ByteVector ManifestNaming(const std::string& path, const std::string& entry)
{
    return Json::Parse(R"({"format": "solvane-bundle-1", "scenes": [],
                           "assets": [{"path": ")" +
                       path + R"(", "kind": "text", "entry": ")" + entry + R"("}]})")
        .tree.ToPacked();
}

// Gives each test a folder to write in and a sample bundle that covers templates, a text, a
// picture, raw bytes and a scene.
class BundleTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The event list is static and would otherwise carry entries over from earlier tests.
        SampleBlock::Events().clear();
    }

    // The templates are chosen for their references: frame and other point at each other, while
    // popup builds on frame, replaces its caption, inherits its target and points at the component
    // of frame itself.
    std::filesystem::path WriteSample()
    {
        BundleWriter writer;
        writer.AddTemplate("Prefabs/UI/frame", Yaml(R"(
components:
  - class: SampleBlock
    fields: {caption: frame, target: "@Prefabs/UI/other"}
)"));
        writer.AddTemplate("Prefabs/UI/popup", Yaml(R"(
base: Prefabs/UI/frame
components:
  - class: SampleBlock
    fields: {caption: popup, partner: "@frame:SampleBlock"}
)"));
        writer.AddTemplate("Prefabs/UI/other", Yaml(R"(
components:
  - class: SampleBlock
    fields: {target: "@Prefabs/UI/frame"}
)"));
        writer.AddAsset("Texts/greeting", AssetKind::Text, BytesOf("hello"));
        // Only the first four bytes of a PNG signature: the tests compare the size of the stored
        // bytes and need no picture that decodes.
        writer.AddAsset("Pictures/dot", AssetKind::Picture, ByteVector{0x89, 'P', 'N', 'G'});
        writer.AddAsset("Data/blob", AssetKind::Bytes, ByteVector{1, 2, 3});
        writer.AddScene("sample", Yaml("roots: [{name: A}]"));
        const auto path = m_folder / "ui";
        // A non-fatal check, since the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(writer.Write(path).Ok());
        return path;
    }

    TestFolder m_folder;
};

// A component that exists to run the routine, as StartRoutine is called on a component.
class Opener : public Component {
    ENGINE_CLASS(Opener, Component)
public:
    // Parameters are taken by value because the coroutine keeps its own copies across the
    // suspension; references could dangle once the caller has gone on. The shared result is how
    // the bundle gets back to the test.
    Routine Open(std::filesystem::path path, std::shared_ptr<Shared<Bundle>> result)
    {
        auto load = Bundle::OpenAsync(std::move(path));
        // Execution resumes after the load is done, so GetBundle is read only then.
        co_await WaitFor{load};
        *result = load->GetBundle();
    }
};

} // namespace

ENGINE_DESCRIBE(Opener)

TEST_F(BundleTest, AssetsByNameAndKindOutliveAClosedBundle)
{
    const auto path = WriteSample();
    auto opened = Bundle::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error();
    auto bundle = opened.Value();
    EXPECT_EQ(bundle->SceneNames(), std::vector<std::string>{"sample"});
    // Assets are listed by full path in the order they were added; the scene appears only among
    // the scene names.
    EXPECT_EQ(bundle->AssetNames(),
              (std::vector<std::string>{"Prefabs/UI/frame", "Prefabs/UI/popup", "Prefabs/UI/other",
                                        "Texts/greeting", "Pictures/dot", "Data/blob"}));

    auto popup = bundle->LoadTemplate("popup");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup == bundle->LoadTemplate("Prefabs/UI/popup")) << "loaded once, by name or by path";
    auto frame = bundle->LoadTemplate("frame");
    auto other = bundle->LoadTemplate("other");
    // The caption comes from popup itself, but target is set only in frame, so the check on it
    // proves that an inherited reference is resolved too.
    auto block = popup->GetComponent<SampleBlock>();
    EXPECT_EQ(block->caption, "popup");
    EXPECT_TRUE(block->target == other)
        << "the base's reference to another template, found in the same bundle";
    EXPECT_TRUE(block->partner == frame->GetComponent<SampleBlock>());
    EXPECT_TRUE(other->GetComponent<SampleBlock>()->target == frame) << "templates may refer to each other";

    EXPECT_EQ(bundle->LoadText("greeting"), "hello");
    EXPECT_EQ(bundle->LoadPicture("dot")->size(), 4u);
    EXPECT_EQ(bundle->LoadBytes("Data/blob"), (ByteVector{1, 2, 3}));
    // The name dot does exist, but as a picture, so the kind must match as well as the name.
    EXPECT_FALSE(bundle->LoadText("dot")) << "an asset of another kind is not a text";
    EXPECT_FALSE(bundle->LoadTemplate("missing"));

    auto twice = Bundle::Open(path);
    ASSERT_TRUE(twice.Ok());
    auto otherPopup = twice.Value()->LoadTemplate("popup");
    EXPECT_FALSE(otherPopup == popup) << "a file opened twice shares nothing";

    bundle->Close(false);
    EXPECT_TRUE(bundle->IsClosed());
    EXPECT_TRUE(popup) << "closing without unloading keeps what was loaded";
    EXPECT_EQ(popup->GetComponent<SampleBlock>()->caption, "popup");
    // Even frame, which was loaded before and is still alive, is no longer handed out by a closed
    // bundle.
    EXPECT_FALSE(bundle->LoadTemplate("frame"));
    EXPECT_FALSE(bundle->LoadText("greeting"));

    // Unloading reaches only what this bundle object loaded: otherPopup turns false, while popup
    // from the first opening of the same file stays valid.
    twice.Value()->Close(true);
    EXPECT_FALSE(otherPopup) << "unloading frees what was loaded";
    EXPECT_TRUE(popup);
}

TEST_F(BundleTest, OpensInTheBackgroundForAWaitingRoutine)
{
    const auto path = WriteSample();
    auto opener = Object::Create("opener")->AddComponent<Opener>();
    // Holds an empty bundle pointer until the routine stores the opened one in it.
    auto result = std::make_shared<Shared<Bundle>>();
    auto routine = opener->StartRoutine(opener->Open(path, result));
    FramesUntil([&] { return routine.IsDone(); });
    ASSERT_TRUE(routine.IsDone());
    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->LoadText("greeting"), "hello");

    // A failed load also finishes: it reports full progress, no bundle, and an error containing
    // the file's name. Waiting code must therefore test the bundle and not just IsDone.
    auto missing = Bundle::OpenAsync(m_folder / "absent");
    FramesUntil([&] { return missing->IsDone(); });
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Progress(), 1.0f);
    EXPECT_FALSE(missing->GetBundle());
    EXPECT_NE(missing->Error().find("absent"), std::string::npos) << missing->Error();
}

TEST_F(BundleTest, AReadInTheBackgroundCountsFromItsStartToItsThreadsEnd)
{
    // Threads of earlier cases end first.
    auto settled = [](int count) {
        // Polls for at most 1000 waits of 2 ms, about two seconds, so a count that never settles
        // fails the test and does not hang it.
        for (int wait = 0; wait < 1000 && LoadActivity::InFlight() != count; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return LoadActivity::InFlight() == count;
    };
    // The count is shared by the whole process, so it must be zero before the 1 expected below can
    // be put down to this load.
    ASSERT_TRUE(settled(0));
    auto load = Bundle::OpenAsync(WriteSample());
    // Counted as it starts, before its thread has had a turn.
    EXPECT_EQ(LoadActivity::InFlight(), 1);
    FramesUntil([&] { return load->IsDone(); });
    ASSERT_TRUE(load->GetBundle());
    // The load can be done slightly before its thread has ended, so the count is waited for and
    // not compared at once.
    EXPECT_TRUE(settled(0));
}

TEST_F(BundleTest, MalformedArchivesGiveAnErrorNamingTheFile)
{
    auto valid = BundleWriter();
    valid.AddAsset("Texts/a", AssetKind::Text, BytesOf(std::string(4000, 'a')));
    const auto good = valid.ToBytes().Value();

    StoredZip garbageManifest;
    garbageManifest.Add("manifest", BytesOf("not packed json"));
    // This manifest unpacks correctly but has another format value, which separates a wrong form
    // from damaged data.
    StoredZip unknownForm;
    unknownForm.Add("manifest", Json::Parse(R"({"format": "other"})").tree.ToPacked());
    StoredZip missingEntry;
    // The manifest names an entry that is never added to the archive.
    missingEntry.Add("manifest", ManifestNaming("Texts/a", "text/Texts/a"));

    // Cutting the good archive in half removes its end record, which ZIP keeps last. Empty input
    // is expected to act as an archive without entries, hence the complaint about the manifest.
    const std::pair<ByteVector, const char*> cases[] = {
        {BytesOf("PK but not really a zip archive"), "not a bundle archive"},
        {ByteVector(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
         "not a bundle archive"},
        {garbageManifest.Bytes(), "damaged manifest"},
        {unknownForm.Bytes(), "not of this bundle form"},
        {missingEntry.Bytes(), "not in the archive: Texts/a"},
        {ByteVector{}, "no entry manifest"},
    };
    for (const auto& [bytes, error] : cases) {
        auto opened = Bundle::FromBytes(bytes, "broken.bundle");
        ASSERT_FALSE(opened.Ok()) << error;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the file's name.
        EXPECT_EQ(opened.Error().rfind("broken.bundle: ", 0), 0u) << opened.Error();
        EXPECT_NE(opened.Error().find(error), std::string::npos) << opened.Error();
    }
    auto absent = Bundle::Open(m_folder / "nothing");
    ASSERT_FALSE(absent.Ok());
    EXPECT_NE(absent.Error().find("nothing: no such bundle file"), std::string::npos) << absent.Error();
}

TEST_F(BundleTest, DamagedAndOversizedEntriesAreRefusedWhenRead)
{
    StoredZip zip;
    const std::string entry = "text/Texts/a";
    // Must be added first, because DataStart gives the position of the first entry's data only.
    zip.Add(entry, BytesOf("some words of the text"));
    zip.Add("manifest", ManifestNaming("Texts/a", entry));
    auto damaged = zip.Bytes();
    // The name has 12 characters, so this is byte 30 + 12 + 3 = 45, the e of "some", which becomes
    // E. The stored checksum no longer matches, while the archive's structure stays intact.
    damaged[StoredZip::DataStart(entry.size()) + 3] ^= 0x20;
    auto opened = Bundle::FromBytes(damaged, "damaged.bundle");
    // Opening succeeds because the damage lies in an entry's data, which is checked only when the
    // asset is loaded.
    ASSERT_TRUE(opened.Ok()) << opened.Error();
    EXPECT_FALSE(opened.Value()->LoadText("a"));
    auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged.bundle: entry text/Texts/a is damaged"), std::string::npos)
        << errors[0];

    BundleWriter writer;
    // One byte above the limit. This bundle also opens, and the size is refused on loading, with
    // the entry named by its kind and path.
    writer.AddAsset("Data/huge", AssetKind::Bytes, ByteVector(MaxBundleEntrySize + 1, 0));
    auto huge = Bundle::FromBytes(writer.ToBytes().Value(), "huge.bundle");
    ASSERT_TRUE(huge.Ok()) << huge.Error();
    EXPECT_FALSE(huge.Value()->LoadBytes("huge"));
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("huge.bundle: entry bytes/Data/huge unpacks to"), std::string::npos)
        << errors[0];

    BundleWriter badTemplate;
    // The hex escape ends before the g, which is no hex digit, so the data is a tab followed by
    // the word. The entry itself can be read; it is decoding it as a template that fails, and the
    // error names the asset's path.
    badTemplate.AddAsset("Prefabs/bad", AssetKind::Template, BytesOf("\x09garbage"));
    auto withBadTemplate = Bundle::FromBytes(badTemplate.ToBytes().Value(), "templates.bundle");
    ASSERT_TRUE(withBadTemplate.Ok());
    EXPECT_FALSE(withBadTemplate.Value()->LoadTemplate("bad"));
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("templates.bundle: Prefabs/bad: damaged template"), std::string::npos)
        << errors[0];
}
