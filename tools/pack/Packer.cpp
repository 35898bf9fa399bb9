/*
 * Runs the packing steps in their fixed order and holds the helpers they share. Steps add to
 * m_faults instead of stopping the run, and Write is reached only while that list is empty.
 * GlobMatch depends on nothing but its arguments and decides which bundle rule takes a path.
 */
#include "tools/pack/Packer.h"

#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "tools/pack/PackJob.h"

namespace solvane::pack {
namespace fs = std::filesystem;
using engine::ByteVector;

std::vector<ContentFault> PackJob::Run()
{
    ReadDeployment();
    ReadRules();
    ReadTemplatesAndScenes();
    ReadTexts();
    ReadPictures();
    ReadCharts();
    ReadSkin();
    AddSounds();
    RefuseUnreadFiles();
    // The text keys of all tables, like the skin from ReadSkin, are handed over before Check so
    // that it can see them.
    m_content.SetTextKeys(m_textKeys);
    for (const auto& fault : m_content.Check()) {
        m_faults.push_back(fault);
    }
    Assign();
    BakeNavigation();
    if (m_faults.empty()) {
        Write();
    }
    // Sorting comes last so that faults added by Write are included.
    SortFaults(m_faults);
    return m_faults;
}

std::string PackJob::Shown(const fs::path& relative) const
{
    return (m_options.content.filename() / relative).generic_string();
}

void PackJob::Fault(std::string file, int line, std::string message)
{
    m_faults.push_back(ContentFault{std::move(file), line, std::move(message)});
}

std::optional<ByteVector> PackJob::Read(const fs::path& relative)
{
    // Noted before the read, so a file that cannot be opened gets one fault here and not a second
    // from RefuseUnreadFiles.
    m_read.insert(relative.generic_string());
    auto bytes = engine::ReadFile(m_options.content / relative);
    if (!bytes) {
        Fault(Shown(relative), 0, bytes.Error());
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

void PackJob::ReadDeployment()
{
    auto loaded = engine::Settings::LoadFrom(m_options.deployment);
    if (!loaded) {
        Fault(m_options.deployment.string(), 0, loaded.Error());
        return;
    }
    // Taken only after LoadFrom succeeded. A failed load leaves a fault, so Write never runs
    // without this step having finished.
    m_salt = engine::Settings::DataFileSalt();
}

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
        // The bound includes path.size(), so "**" can also take all that is left, or nothing.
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
