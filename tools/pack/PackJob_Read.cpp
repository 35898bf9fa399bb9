/*
 * Loads the content folder into the job: rules into m_rules, templates, scenes and the skin into
 * m_content, charts as JSON trees in m_charts, and other files as entries of m_assets. The folder
 * readers list their files with FilesUnder and load them through Read, which also notes the path
 * in m_read. Problems go to Fault and the reader carries on with the next file, so one run can
 * show many of them. RefuseUnreadFiles has to run after the readers, because it compares the
 * folder with what they noted in m_read.
 */
#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "tools/pack/Atlas.h"
#include "tools/pack/Csv.h"
#include "tools/pack/PackJob.h"

namespace solvane::pack {
namespace fs = std::filesystem;
using engine::AssetKind;
using engine::ByteVector;
using engine::Json;

namespace {

constexpr const char* kRules = "bundles.yaml";
// The skin's atlas, read by the widgets from the built-in resources.
constexpr const char* kSkinAsset = "Atlases/skin";
constexpr const char* kSkinSource = "skin/pieces.json";
constexpr const char* kSoundFolder = "Sounds/";

// The name becomes a folder or file name under the staging folder in Write, so '/', '.' and spaces
// are refused: "ui-main_2" passes, "ui/main" and an empty name do not. The ranges are spelled out
// so that the answer does not depend on the locale.
bool IsBundleName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string TextOf(const ByteVector& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Files under folder with this extension, as paths relative to folder, sorted so that
// the package does not depend on the order of the file system.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension, bool recursive)
{
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder gives an empty list and no fault, so content without pictures, for example,
    // is accepted. The overload with an error code keeps this test from throwing.
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    auto add = [&](const fs::directory_entry& entry) {
        // The comparison is exact, so "a.PNG" is not listed for ".png" and RefuseUnreadFiles
        // reports it later. Only the last extension counts: "items.SHOP.csv" is listed for ".csv".
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(fs::relative(entry.path(), folder));
        }
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            add(entry);
        }
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) {
            add(entry);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The resource path of a file: its path below its folder, '/'-separated, without
// the extension.
std::string ResourcePath(const fs::path& relative)
{
    auto path = relative;
    // Drops the last extension only: "ui/shop.en.csv" becomes "ui/shop.en".
    path.replace_extension();
    return path.generic_string();
}

} // namespace

void PackJob::ReadRules()
{
    const fs::path relative = kRules;
    auto bytes = Read(relative);
    // Read has already recorded the fault. The job goes on with no rules, and the fault keeps Run
    // from calling Write.
    if (!bytes) {
        return;
    }
    auto document = ParseYaml(TextOf(*bytes), Shown(relative));
    if (!document) {
        Fault(Shown(relative), 0, document.Error());
        return;
    }
    const auto& doc = document.Value();
    const auto& list = (*doc.tree)["bundles"];
    if (!list.IsArray()) {
        Fault(doc.file, doc.LineOf(doc.tree.get()), "expected bundles: [{name, scenes, assets}, ...]");
        return;
    }
    std::set<std::string> names;
    for (const auto& entry : list.Items()) {
        const int line = doc.LineOf(&entry);
        BundleRule rule;
        rule.name = entry["name"].Text();
        if (!IsBundleName(rule.name)) {
            Fault(doc.file, line, "a bundle needs a name of letters, digits, '_' and '-'");
            continue;
        }
        // The first entry of a name stays and a later one is dropped with its patterns. Names must
        // be unique because the lists of scenes and assets, and the target path in Write, are
        // found by bundle name alone.
        if (!names.insert(rule.name).second) {
            Fault(doc.file, line, "the bundle " + rule.name + " is listed twice");
            continue;
        }
        // An unknown key is a fault but does not drop the rule. A misspelt "scene" would otherwise
        // leave the bundle short of its scenes without any word about the cause.
        for (const auto& [key, value] : entry.Members()) {
            if (key != "name" && key != "scenes" && key != "assets") {
                Fault(doc.file, doc.LineOf(&value), "unknown key '" + key + "'");
            }
        }
        for (const auto* key : {"scenes", "assets"}) {
            const auto& patterns = entry[key];
            // Either list may be left out. One of another shape is reported and skipped, while the
            // other list of the same bundle is still read.
            if (!patterns.IsEmpty() && !patterns.IsArray()) {
                Fault(doc.file, doc.LineOf(&patterns), std::string(key) + " is a list of patterns");
                continue;
            }
            for (const auto& pattern : patterns.Items()) {
                (std::string_view(key) == "scenes" ? rule.scenes : rule.assets).push_back(pattern.Text());
            }
        }
        // The order of the file is kept, and it matters: RuleFor takes the first rule that
        // matches.
        m_rules.push_back(std::move(rule));
    }
}

void PackJob::ReadTemplatesAndScenes()
{
    for (const auto& relative : FilesUnder(m_options.content / "templates", ".yaml", true)) {
        const fs::path file = fs::path("templates") / relative;
        if (auto bytes = Read(file)) {
            // The resource path starts below templates/, while Read and Shown need the folder too:
            // templates/ui/Button.yaml is added as "ui/Button". m_files remembers the source so
            // that Assign can name it in a fault.
            m_content.AddTemplate(ResourcePath(relative), Shown(file), TextOf(*bytes));
            m_files[ResourcePath(relative)] = Shown(file);
        }
    }
    // Scenes are taken from the top of the folder only. One in a subfolder is not loaded here, and
    // RefuseUnreadFiles reports it.
    for (const auto& relative : FilesUnder(m_options.content / "scenes", ".yaml", false)) {
        const fs::path file = fs::path("scenes") / relative;
        if (auto bytes = Read(file)) {
            m_content.AddScene(ResourcePath(relative), Shown(file), TextOf(*bytes));
            m_sceneFiles[ResourcePath(relative)] = Shown(file);
        }
    }
}

// Localization tables: a header row naming the key column and the languages, then
// one row per key. Stored as text assets named after the file.
void PackJob::ReadTexts()
{
    for (const auto& relative : FilesUnder(m_options.content / "text", ".csv", false)) {
        const fs::path file = fs::path("text") / relative;
        auto bytes = Read(file);
        if (!bytes) {
            continue;
        }
        auto table = ParseCsv(TextOf(*bytes), Shown(file));
        if (!table) {
            Fault(Shown(file), 0, table.Error());
            continue;
        }
        // This set is made anew for each file, so a key repeated within one table is a fault,
        // while the same key in two tables is accepted and merged into m_textKeys.
        std::set<std::string> keys;
        for (std::size_t i = 0; i < table.Value().rows.size(); ++i) {
            // The key is the first cell, so this relies on ParseCsv giving no row without cells.
            const auto& key = table.Value().rows[i].front();
            if (key.empty() || !keys.insert(key).second) {
                Fault(Shown(file), table.Value().lines[i],
                      key.empty() ? "a row without a key" : "the key " + key + " is repeated");
            }
        }
        m_textKeys.insert(keys.begin(), keys.end());
        // The file's own bytes are stored, not the parsed table; parsing serves the checks and the
        // key list.
        m_assets.push_back(
            FileAsset{ResourcePath(relative), AssetKind::Text, Shown(file), std::move(*bytes)});
    }
}

void PackJob::ReadPictures()
{
    static const ByteVector signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& relative : FilesUnder(m_options.content / "pictures", ".png", true)) {
        const fs::path file = fs::path("pictures") / relative;
        auto bytes = Read(file);
        if (!bytes) {
            continue;
        }
        // The size is tested first, because std::equal with three iterators would read past the
        // end of a file shorter than eight bytes. Only the signature is checked here; the picture
        // itself is not decoded.
        if (bytes->size() < signature.size() ||
            !std::equal(signature.begin(), signature.end(), bytes->begin())) {
            Fault(Shown(file), 0, "not a PNG picture");
            continue;
        }
        m_assets.push_back(
            FileAsset{ResourcePath(relative), AssetKind::Picture, Shown(file), std::move(*bytes)});
    }
}

// Chart sheets: charts/<file>.<SHEET>.csv, a header of row keys ("iID", "strIcon")
// and one row per line; an empty cell leaves the key out, so the row keeps its
// default. Each value is stored as the Base64 of its text.
void PackJob::ReadCharts()
{
    for (const auto& relative : FilesUnder(m_options.content / "charts", ".csv", true)) {
        const fs::path file = fs::path("charts") / relative;
        // For shop/items.ITEM.csv the stem is "items.ITEM", which splits again into the chart file
        // "items" and the sheet "ITEM". A plain items.csv has no inner extension and is refused.
        const auto stem = relative.stem();
        if (stem.extension().empty() || stem.stem().empty()) {
            Fault(Shown(file), 0, "a chart sheet is named <chart file>.<SHEET>.csv");
            continue;
        }
        auto bytes = Read(file);
        if (!bytes) {
            continue;
        }
        auto table = ParseCsv(TextOf(*bytes), Shown(file));
        if (!table) {
            Fault(Shown(file), 0, table.Error());
            continue;
        }
        const auto& header = table.Value().header;
        std::set<std::string> seen;
        // The flag lets the loop report each bad column before the sheet is skipped. Keys must be
        // unique because they become the members of each row object.
        bool headerOk = true;
        for (const auto& key : header) {
            if (key.empty() || !seen.insert(key).second) {
                Fault(Shown(file), 1,
                      key.empty() ? "a column without a key" : "the column " + key + " is repeated");
                headerOk = false;
            }
        }
        if (!headerOk) {
            continue;
        }
        auto rows = Json::Array();
        for (const auto& cells : table.Value().rows) {
            auto row = Json::Object();
            for (std::size_t i = 0; i < header.size(); ++i) {
                // Cells are matched to keys by position, so a row needs at least as many cells as
                // the header. A cell "12" is stored as "MTI=".
                if (!cells[i].empty()) {
                    row.Set(header[i], engine::Base64Encode(cells[i]));
                }
            }
            rows.Add(std::move(row));
        }
        const auto chartFile = (relative.parent_path() / stem.stem()).generic_string();
        // extension() includes the dot, which substr(1) removes. Sheets with the same chart file
        // gather under one key, so items.A.csv and items.B.csv end up in one chart file in Write.
        m_charts[chartFile].push_back(ChartSheet{stem.extension().string().substr(1), std::move(rows)});
    }
}

// The skin: the atlas step paints its pieces into one picture with a description,
// kept as a picture and a text asset of one name.
void PackJob::ReadSkin()
{
    const fs::path relative = kSkinSource;
    std::error_code error;
    // The skin is optional: without its source there is no skin and no fault.
    if (!fs::exists(m_options.content / relative, error)) {
        return;
    }
    // This step does not go through Read, so it notes the source itself; otherwise
    // RefuseUnreadFiles would report it.
    m_read.insert(relative.generic_string());
    // The scratch folder lies beside the output, not inside the content: an output build/package
    // gives build/package.skin.
    const fs::path scratch =
        m_options.output.parent_path() / (m_options.output.filename().string() + ".skin");
    auto built = BuildSkinAtlas((m_options.content / relative.parent_path()).string(), scratch.string());
    // Both files must be in memory before the scratch folder is removed. If the build failed, both
    // results carry its error, so the one test below covers a failed build and a failed read.
    auto picture = built ? engine::ReadFile(scratch / "skin.png") : engine::Failure(built.Error());
    auto description = built ? engine::ReadFile(scratch / "skin.atlas.json") : engine::Failure(built.Error());
    (void)engine::RemoveAll(scratch);
    if (!picture || !description) {
        Fault(Shown(relative), 0, !picture ? picture.Error() : description.Error());
        return;
    }
    // The skin is read back with the engine's own loaders before it is accepted, and the atlas
    // made from it is what m_content receives.
    auto texture = engine::Texture::FromPng(picture.Value(), "skin");
    auto tree = Json::Parse(TextOf(description.Value()));
    if (!texture || !tree.Ok()) {
        Fault(Shown(relative), 0, "the atlas step wrote a skin that does not read back");
        return;
    }
    auto skin = engine::Atlas::FromJson("skin", tree.tree, texture.Value());
    if (!skin) {
        Fault(Shown(relative), 0, skin.Error());
        return;
    }
    m_content.SetSkin(skin.Value());
    // The two assets may share a path because Claim compares name and kind together. The bytes are
    // moved only now, after the texture and the tree were made from them.
    m_assets.push_back(
        FileAsset{kSkinAsset, AssetKind::Picture, Shown(relative), std::move(picture).Value()});
    m_assets.push_back(
        FileAsset{kSkinAsset, AssetKind::Text, Shown(relative), std::move(description).Value()});
}

// The clips made in code, as WAV files for the sound bundle.
void PackJob::AddSounds()
{
    using engine::GeneratedClip;
    // Only the kinds listed here are packed, so a new clip has to be added to this list. The clips
    // have no source file; faults about them point to bundles.yaml, where a pattern must cover
    // their paths under Sounds/.
    for (auto kind :
         {GeneratedClip::Click, GeneratedClip::Hit, GeneratedClip::Coin, GeneratedClip::MusicLoop}) {
        auto clip = engine::AudioClip::Generate(kind);
        m_assets.push_back(FileAsset{kSoundFolder + engine::AudioClip::GeneratedName(kind), AssetKind::Bytes,
                                     Shown(kRules), clip->EncodeWav()});
    }
}

// A file of content that no step reads would be left out of the package silently.
void PackJob::RefuseUnreadFiles()
{
    std::error_code error;
    for (fs::recursive_directory_iterator walk(m_options.content, error), end; !error && walk != end;
         walk.increment(error)) {
        const auto& entry = *walk;
        if (entry.path().filename().string().starts_with('.')) {
            // Hidden files and folders belong to editors and tools.
            if (entry.is_directory()) {
                // Skipping the entry alone would not be enough, since the walk would still go down
                // into the hidden folder.
                walk.disable_recursion_pending();
            }
            continue;
        }
        if (!entry.is_regular_file()) {
            continue;
        }
        // The path gets the same '/'-separated form that Read stores, or the lookup in m_read
        // would miss.
        const auto relative = fs::relative(entry.path(), m_options.content).generic_string();
        if (!m_read.contains(relative)) {
            Fault(Shown(relative), 0,
                  "not content that the packer reads (docs/content.md lists what it takes)");
        }
    }
}

} // namespace solvane::pack
