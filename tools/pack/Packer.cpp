#include "tools/pack/Packer.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "tools/pack/Csv.h"

namespace solvane::pack {
namespace fs = std::filesystem;
using engine::AssetKind;
using engine::ByteVector;
using engine::Json;

namespace {

constexpr const char* kBuiltInBundle = "resources";
constexpr const char* kStamp = ".packed";
constexpr const char* kBundleMap = "AssetBundleConfig.vorp";

struct BundleRule {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<std::string> assets;
};

// An asset other than a template, read from its file.
struct FileAsset {
    std::string path;
    AssetKind kind;
    std::string file;
    ByteVector bytes;
};

struct ChartSheet {
    std::string sheet;
    Json rows;
};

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
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    auto add = [&](const fs::directory_entry& entry) {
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
    path.replace_extension();
    return path.generic_string();
}

class PackJob {
public:
    explicit PackJob(const PackOptions& options) : m_options(options) {}

    std::vector<ContentFault> Run()
    {
        ReadDeployment();
        ReadRules();
        ReadTemplatesAndScenes();
        ReadTexts();
        ReadPictures();
        ReadCharts();
        for (const auto& fault : m_content.Check()) {
            m_faults.push_back(fault);
        }
        Assign();
        if (m_faults.empty()) {
            Write();
        }
        SortFaults(m_faults);
        return m_faults;
    }

private:
    std::string Shown(const fs::path& relative) const
    {
        return (m_options.content.filename() / relative).generic_string();
    }

    void Fault(std::string file, int line, std::string message)
    {
        m_faults.push_back(ContentFault{std::move(file), line, std::move(message)});
    }

    std::optional<ByteVector> Read(const fs::path& relative)
    {
        auto bytes = engine::ReadFile(m_options.content / relative);
        if (!bytes) {
            Fault(Shown(relative), 0, bytes.Error());
            return std::nullopt;
        }
        return std::move(bytes).Value();
    }

    void ReadDeployment()
    {
        auto loaded = engine::Settings::LoadFrom(m_options.deployment);
        if (!loaded) {
            Fault(m_options.deployment.string(), 0, loaded.Error());
            return;
        }
        m_salt = engine::Settings::DataFileSalt();
    }

    void ReadRules()
    {
        const fs::path relative = "bundles.yaml";
        auto bytes = Read(relative);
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
            if (!names.insert(rule.name).second) {
                Fault(doc.file, line, "the bundle " + rule.name + " is listed twice");
                continue;
            }
            for (const auto& [key, value] : entry.Members()) {
                if (key != "name" && key != "scenes" && key != "assets") {
                    Fault(doc.file, doc.LineOf(&value), "unknown key '" + key + "'");
                }
            }
            for (const auto* key : {"scenes", "assets"}) {
                const auto& patterns = entry[key];
                if (!patterns.IsEmpty() && !patterns.IsArray()) {
                    Fault(doc.file, doc.LineOf(&patterns), std::string(key) + " is a list of patterns");
                    continue;
                }
                for (const auto& pattern : patterns.Items()) {
                    (std::string_view(key) == "scenes" ? rule.scenes : rule.assets).push_back(pattern.Text());
                }
            }
            m_rules.push_back(std::move(rule));
        }
    }

    void ReadTemplatesAndScenes()
    {
        for (const auto& relative : FilesUnder(m_options.content / "templates", ".yaml", true)) {
            const fs::path file = fs::path("templates") / relative;
            if (auto bytes = Read(file)) {
                m_content.AddTemplate(ResourcePath(relative), Shown(file), TextOf(*bytes));
                m_files[ResourcePath(relative)] = Shown(file);
            }
        }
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
    void ReadTexts()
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
            std::set<std::string> keys;
            for (std::size_t i = 0; i < table.Value().rows.size(); ++i) {
                const auto& key = table.Value().rows[i].front();
                if (key.empty() || !keys.insert(key).second) {
                    Fault(Shown(file), table.Value().lines[i],
                          key.empty() ? "a row without a key" : "the key " + key + " is repeated");
                }
            }
            m_assets.push_back(
                FileAsset{ResourcePath(relative), AssetKind::Text, Shown(file), std::move(*bytes)});
        }
    }

    void ReadPictures()
    {
        static const ByteVector signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        for (const auto& relative : FilesUnder(m_options.content / "pictures", ".png", true)) {
            const fs::path file = fs::path("pictures") / relative;
            auto bytes = Read(file);
            if (!bytes) {
                continue;
            }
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
    void ReadCharts()
    {
        for (const auto& relative : FilesUnder(m_options.content / "charts", ".csv", true)) {
            const fs::path file = fs::path("charts") / relative;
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
                    if (!cells[i].empty()) {
                        row.Set(header[i], engine::Base64Encode(cells[i]));
                    }
                }
                rows.Add(std::move(row));
            }
            const auto chartFile = (relative.parent_path() / stem.stem()).generic_string();
            m_charts[chartFile].push_back(ChartSheet{stem.extension().string().substr(1), std::move(rows)});
        }
    }

    const BundleRule* RuleFor(const std::string& name, bool scene) const
    {
        for (const auto& rule : m_rules) {
            for (const auto& pattern : scene ? rule.scenes : rule.assets) {
                if (GlobMatch(pattern, name)) {
                    return &rule;
                }
            }
        }
        return nullptr;
    }

    void Assign()
    {
        for (const auto& name : m_content.SceneNames()) {
            if (const auto* rule = RuleFor(name, true)) {
                m_scenesOf[rule->name].push_back(name);
            } else {
                Fault(m_sceneFiles[name], 0, "the scene " + name + " is in no bundle of bundles.yaml");
            }
        }
        std::map<std::string, std::map<std::pair<std::string, AssetKind>, std::string>> names;
        auto place = [&](const std::string& path, AssetKind kind,
                         const std::string& file) -> const BundleRule* {
            const auto* rule = RuleFor(path, false);
            if (!rule) {
                Fault(file, 0, path + " is in no bundle of bundles.yaml");
                return nullptr;
            }
            // The game asks a bundle for an asset by the last element of its path.
            auto key = std::make_pair(std::string(engine::FileNamePart(path)), kind);
            auto [other, added] = names[rule->name].emplace(key, path);
            if (!added) {
                Fault(file, 0, path + " and " + other->second + " share a name in the bundle " + rule->name);
                return nullptr;
            }
            return rule;
        };
        for (const auto& path : m_content.TemplatePaths()) {
            if (const auto* rule = place(path, AssetKind::Template, m_files[path])) {
                m_templatesOf[rule->name].push_back(path);
            }
        }
        for (std::size_t i = 0; i < m_assets.size(); ++i) {
            if (const auto* rule = place(m_assets[i].path, m_assets[i].kind, m_assets[i].file)) {
                m_assetsOf[rule->name].push_back(i);
            }
        }
    }

    void Write()
    {
        const fs::path staging =
            m_options.output.parent_path() / (m_options.output.filename().string() + ".new");
        if (auto removed = engine::RemoveAll(staging); !removed) {
            Fault(staging.string(), 0, removed.Error());
            return;
        }
        auto bundleMap = Json::Object();
        for (const auto& rule : m_rules) {
            engine::BundleWriter writer;
            auto scenes = Json::Array();
            auto assets = Json::Array();
            for (const auto& name : m_scenesOf[rule.name]) {
                writer.AddScene(name, *m_content.SceneData(name));
                scenes.Add(engine::Base64Encode(name));
            }
            for (const auto& path : m_templatesOf[rule.name]) {
                writer.AddTemplate(path, *m_content.TemplateData(path));
                assets.Add(engine::Base64Encode(engine::ToLowerAscii(path)));
            }
            for (auto index : m_assetsOf[rule.name]) {
                const auto& asset = m_assets[index];
                writer.AddAsset(asset.path, asset.kind, asset.bytes);
                assets.Add(engine::Base64Encode(engine::ToLowerAscii(asset.path)));
            }
            const bool builtIn = rule.name == kBuiltInBundle;
            const fs::path target = builtIn ? staging / rule.name : staging / "Assets" / rule.name;
            if (auto written = writer.Write(target); !written) {
                Fault(target.string(), 0, written.Error());
                return;
            }
            if (!builtIn) {
                auto entry = Json::Object();
                entry.Set("Scenes", std::move(scenes));
                entry.Set("Assets", std::move(assets));
                bundleMap.Set(rule.name, std::move(entry));
            }
        }
        const fs::path mapPath = staging / kBundleMap;
        if (auto saved = engine::SaveDataFile(mapPath, kBundleMap, m_salt, bundleMap); !saved) {
            Fault(mapPath.string(), 0, saved.Error());
            return;
        }
        for (const auto& [chartFile, sheets] : m_charts) {
            auto tree = Json::Object();
            for (const auto& sheet : sheets) {
                tree.Set(sheet.sheet, sheet.rows);
            }
            const fs::path chartPath = staging / "Charts" / (chartFile + ".vorp");
            const std::string passPhrase(engine::FileNamePart(chartPath.generic_string()));
            if (auto saved = engine::SaveDataFile(chartPath, passPhrase, m_salt, tree); !saved) {
                Fault(chartPath.string(), 0, saved.Error());
                return;
            }
        }
        if (auto stamped = engine::WriteFileAtomic(staging / kStamp, std::string_view("solvane package\n"));
            !stamped) {
            Fault(staging.string(), 0, stamped.Error());
            return;
        }
        Replace(staging);
    }

    // Only a folder that this tool wrote (or an empty one) is replaced.
    void Replace(const fs::path& staging)
    {
        const auto& output = m_options.output;
        std::error_code error;
        if (fs::exists(output, error) && !fs::exists(output / kStamp, error) &&
            !fs::is_empty(output, error)) {
            Fault(output.string(), 0, "refusing to replace a folder that is not a package");
            return;
        }
        if (auto removed = engine::RemoveAll(output); !removed) {
            Fault(output.string(), 0, removed.Error());
            return;
        }
        fs::rename(staging, output, error);
        if (error) {
            Fault(output.string(), 0, error.message());
        }
    }

    const PackOptions& m_options;
    std::vector<ContentFault> m_faults;
    ByteVector m_salt;
    std::vector<BundleRule> m_rules;
    ContentSet m_content;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::string> m_sceneFiles;
    std::vector<FileAsset> m_assets;
    std::map<std::string, std::vector<ChartSheet>> m_charts;
    std::map<std::string, std::vector<std::string>> m_scenesOf;
    std::map<std::string, std::vector<std::string>> m_templatesOf;
    std::map<std::string, std::vector<std::size_t>> m_assetsOf;
};

} // namespace

bool GlobMatch(std::string_view pattern, std::string_view path)
{
    if (pattern.empty()) {
        return path.empty();
    }
    if (pattern.starts_with("**")) {
        auto rest = pattern.substr(2);
        if (rest.starts_with('/')) {
            // "a/**/b" also matches "a/b".
            if (GlobMatch(rest.substr(1), path)) {
                return true;
            }
        }
        for (std::size_t i = 0; i <= path.size(); ++i) {
            if (GlobMatch(rest, path.substr(i))) {
                return true;
            }
        }
        return false;
    }
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= path.size(); ++i) {
            if (GlobMatch(pattern.substr(1), path.substr(i))) {
                return true;
            }
            if (i < path.size() && path[i] == '/') {
                break;
            }
        }
        return false;
    }
    if (path.empty()) {
        return false;
    }
    if (pattern.front() == '?' ? path.front() != '/' : pattern.front() == path.front()) {
        return GlobMatch(pattern.substr(1), path.substr(1));
    }
    return false;
}

std::vector<ContentFault> Pack(const PackOptions& options)
{
    PackJob job(options);
    return job.Run();
}

} // namespace solvane::pack
