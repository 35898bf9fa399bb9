/*
 * Sorts the loaded content into bundles, bakes the navigation meshes and writes the package.
 * Assign fills the lists per bundle and the map from scene to bundle; BakeNavigation needs that
 * map and adds its meshes, and Write walks the lists. Both of the first two go through Claim, so a
 * mesh cannot take the name of another bytes asset in its bundle. Write builds the whole package
 * in a staging folder and hands it to Replace at the end, so an error before that leaves the old
 * package as it was.
 */
#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "engine/navigation/NavMesh.h"
#include "tools/pack/NavBake.h"
#include "tools/pack/PackJob.h"

namespace solvane::pack {
namespace fs = std::filesystem;
using engine::AssetKind;
using engine::Json;

namespace {

constexpr const char* kBuiltInBundle = "resources";
constexpr const char* kStamp = ".packed";
constexpr const char* kBundleMap = "AssetBundleConfig.vorp";

// Null is kept as an empty text in the packed form, so "navigation:" without a value counts as
// none, just like a missing section.
bool IsNone(const Json& node)
{
    return node.IsEmpty() || (node.IsText() && node.Text().empty());
}

} // namespace

const BundleRule* PackJob::RuleFor(const std::string& name, bool scene) const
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

void PackJob::Assign()
{
    for (const auto& name : m_content.SceneNames()) {
        if (const auto* rule = RuleFor(name, true)) {
            m_scenesOf[rule->name].push_back(name);
            m_bundleOfScene[name] = rule->name;
        } else {
            Fault(m_sceneFiles[name], 0, "the scene " + name + " is in no bundle of bundles.yaml");
        }
    }
    // Gives the rule only if the path has a bundle and its name is still free there. A path that
    // fails either test has its fault recorded and joins no list.
    auto place = [&](const std::string& path, AssetKind kind, const std::string& file) -> const BundleRule* {
        const auto* rule = RuleFor(path, false);
        if (!rule) {
            Fault(file, 0, path + " is in no bundle of bundles.yaml");
            return nullptr;
        }
        return Claim(rule->name, path, kind, file) ? rule : nullptr;
    };
    for (const auto& path : m_content.TemplatePaths()) {
        if (const auto* rule = place(path, AssetKind::Template, m_files[path])) {
            m_templatesOf[rule->name].push_back(path);
        }
    }
    for (std::size_t i = 0; i < m_assets.size(); ++i) {
        if (const auto* rule = place(m_assets[i].path, m_assets[i].kind, m_assets[i].file)) {
            // The lists hold positions in m_assets, so nothing may be removed from or reordered in
            // that vector before Write has run.
            m_assetsOf[rule->name].push_back(i);
        }
    }
}

// The game asks a bundle for an asset by the last element of its path, so two of
// one kind in a bundle may not share it.
bool PackJob::Claim(const std::string& bundle, const std::string& path, AssetKind kind,
                    const std::string& file)
{
    // Pictures "ui/Icon" and "old/Icon" clash in one bundle, while a picture and a text both named
    // "Icon" do not. On a clash emplace keeps the earlier path, which the fault then names.
    auto key = std::make_pair(std::string(engine::FileNamePart(path)), kind);
    auto [other, added] = m_namesOf[bundle].emplace(key, path);
    if (!added) {
        Fault(file, 0, path + " and " + other->second + " share a name in the bundle " + bundle);
    }
    return added;
}

// A scene's navigation section becomes its mesh, in the scene's own bundle.
void PackJob::BakeNavigation()
{
    for (const auto& name : m_content.SceneNames()) {
        const auto* document = m_content.SceneDocument(name);
        const auto& section = (*document->tree)["navigation"];
        if (IsNone(section)) {
            continue;
        }
        auto bytes = BakeSceneNavigation(section, *document);
        if (!bytes) {
            m_faults.push_back(ContentFault::FromText(document->file, bytes.Error()));
            continue;
        }
        auto bundle = m_bundleOfScene.find(name);
        const auto asset = engine::NavMesh::AssetName(name);
        // A scene without a bundle already has its fault from Assign, so its mesh is dropped here
        // without another. It was still baked, so faults in its navigation section show in the
        // same run.
        if (bundle != m_bundleOfScene.end() &&
            Claim(bundle->second, asset, AssetKind::Bytes, document->file)) {
            m_navigationOf[bundle->second].push_back(NavigationAsset{asset, std::move(bytes).Value()});
        }
    }
}

void PackJob::Write()
{
    // An output build/package is staged as build/package.new. The shared parent folder lets
    // Replace finish with a rename. What an earlier failed run left is removed first, so that old
    // bundles do not mix with the new ones.
    const fs::path staging = m_options.output.parent_path() / (m_options.output.filename().string() + ".new");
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
            // The game reads the baked mesh, not its source.
            Json data = *m_content.SceneData(name);
            // The section is removed from a copy; the tree in m_content keeps it.
            data.Remove("navigation");
            writer.AddScene(name, data);
            scenes.Add(engine::Base64Encode(name));
        }
        for (const auto& path : m_templatesOf[rule.name]) {
            writer.AddTemplate(path, *m_content.TemplateData(path));
            // The bundle gets the path as written, but the map lists it in lower case: "UI/Icon"
            // appears as the Base64 of "ui/icon". Scene names keep their case in both.
            assets.Add(engine::Base64Encode(engine::ToLowerAscii(path)));
        }
        for (auto index : m_assetsOf[rule.name]) {
            const auto& asset = m_assets[index];
            writer.AddAsset(asset.path, asset.kind, asset.bytes);
            assets.Add(engine::Base64Encode(engine::ToLowerAscii(asset.path)));
        }
        for (const auto& mesh : m_navigationOf[rule.name]) {
            writer.AddAsset(mesh.name, AssetKind::Bytes, mesh.bytes);
            assets.Add(engine::Base64Encode(engine::ToLowerAscii(mesh.name)));
        }
        // The built-in bundle lies at the root of the package and is left out of the bundle map;
        // the others go under Assets/ and are listed in it.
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
    // The pass phrase of a data file is its own file name. The same holds for the charts below,
    // where Charts/shop/items.vorp uses "items.vorp", so a renamed file needs to be written again.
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
    // The stamp is written last, so a folder that has it went through all the steps above. Replace
    // looks for it on the next run.
    if (auto stamped = engine::WriteFileAtomic(staging / kStamp, std::string_view("solvane package\n"));
        !stamped) {
        Fault(staging.string(), 0, stamped.Error());
        return;
    }
    Replace(staging);
}

// Only a folder that this tool wrote (or an empty one) is replaced.
void PackJob::Replace(const fs::path& staging)
{
    const auto& output = m_options.output;
    std::error_code error;
    // A missing output, one with the stamp and an empty one pass. The order of the tests matters,
    // because is_empty has no answer for a folder that does not exist.
    if (fs::exists(output, error) && !fs::exists(output / kStamp, error) && !fs::is_empty(output, error)) {
        Fault(output.string(), 0, "refusing to replace a folder that is not a package");
        return;
    }
    if (auto removed = engine::RemoveAll(output); !removed) {
        Fault(output.string(), 0, removed.Error());
        return;
    }
    // The old folder has to be gone by now, since a rename does not replace a folder that still
    // has files.
    fs::rename(staging, output, error);
    if (error) {
        Fault(output.string(), 0, error.message());
    }
}

} // namespace solvane::pack
