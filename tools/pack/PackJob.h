#pragma once

// One run of the packer, split by topic: reading the content (PackJob_Read.cpp),
// placing it in bundles and writing the package (PackJob_Write.cpp).

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/io/ByteVector.h"
#include "engine/scene/Bundle.h"
#include "tools/pack/ContentSet.h"
#include "tools/pack/Packer.h"

namespace solvane::pack {

struct BundleRule {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<std::string> assets;
};

// An asset other than a template: read from its file, or made by a step.
struct FileAsset {
    std::string path;
    engine::AssetKind kind;
    // Where a fault about it points.
    std::string file;
    engine::ByteVector bytes;
};

struct ChartSheet {
    std::string sheet;
    engine::Json rows;
};

// A scene's baked navigation mesh, stored in the scene's bundle.
struct NavigationAsset {
    std::string name;
    engine::ByteVector bytes;
};

class PackJob {
public:
    explicit PackJob(const PackOptions& options) : m_options(options) {}

    // Reads, checks and (without faults) writes; the faults in file order.
    std::vector<ContentFault> Run();

private:
    // A content file's name as faults show it ("content/templates/...").
    std::string Shown(const std::filesystem::path& relative) const;
    void Fault(std::string file, int line, std::string message);
    // Reads a content file and counts it as read.
    std::optional<engine::ByteVector> Read(const std::filesystem::path& relative);

    void ReadDeployment();
    void ReadRules();
    void ReadTemplatesAndScenes();
    void ReadTexts();
    void ReadPictures();
    void ReadCharts();
    void ReadSkin();
    void AddSounds();
    void RefuseUnreadFiles();

    const BundleRule* RuleFor(const std::string& name, bool scene) const;
    void Assign();
    // Takes an asset name in a bundle; false (with a fault) when it is taken.
    bool Claim(const std::string& bundle, const std::string& path, engine::AssetKind kind,
               const std::string& file);
    void BakeNavigation();
    void Write();
    void Replace(const std::filesystem::path& staging);

    const PackOptions& m_options;
    std::vector<ContentFault> m_faults;
    engine::ByteVector m_salt;
    std::vector<BundleRule> m_rules;
    ContentSet m_content;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::string> m_sceneFiles;
    std::vector<FileAsset> m_assets;
    std::map<std::string, std::vector<ChartSheet>> m_charts;
    std::map<std::string, std::vector<std::string>> m_scenesOf;
    std::map<std::string, std::vector<std::string>> m_templatesOf;
    std::map<std::string, std::vector<std::size_t>> m_assetsOf;
    std::map<std::string, std::string> m_bundleOfScene;
    std::map<std::string, std::map<std::pair<std::string, engine::AssetKind>, std::string>> m_namesOf;
    std::map<std::string, std::vector<NavigationAsset>> m_navigationOf;
    // Content files read, relative to the content folder.
    std::set<std::string> m_read;
    std::set<std::string, std::less<>> m_textKeys;
};

} // namespace solvane::pack
