#include "tools/pack/ContentSet.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace solvane::pack {

std::string ContentFault::Text() const
{
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

void SortFaults(std::vector<ContentFault>& faults)
{
    std::vector<std::size_t> order(faults.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = faults[a];
        const auto& y = faults[b];
        if (x.file != y.file) {
            return x.file < y.file;
        }
        return x.line != y.line ? x.line < y.line : a < b;
    });
    std::vector<ContentFault> sorted;
    sorted.reserve(faults.size());
    for (auto index : order) {
        sorted.push_back(std::move(faults[index]));
    }
    faults = std::move(sorted);
}

ContentSet::ContentSet() = default;
ContentSet::~ContentSet() = default;

namespace {

// "file:line: message" as the YAML parser words it, back into its parts.
ContentFault FaultFromText(const std::string& file, const std::string& text)
{
    ContentFault fault{file, 0, text};
    if (text.rfind(file + ":", 0) == 0) {
        const auto rest = text.substr(file.size() + 1);
        const auto colon = rest.find(':');
        fault.line = std::atoi(rest.substr(0, colon).c_str());
        fault.message = colon == std::string::npos ? rest : std::string(engine::Trim(rest.substr(colon + 1)));
    }
    return fault;
}

} // namespace

void ContentSet::AddTemplate(std::string path, std::string file, std::string_view text)
{
    auto document = ParseYaml(text, file);
    if (!document) {
        m_faults.push_back(FaultFromText(file, document.Error()));
        return;
    }
    m_templates[std::move(path)].document = std::move(document).Value();
}

void ContentSet::AddScene(std::string name, std::string file, std::string_view text)
{
    auto document = ParseYaml(text, file);
    if (!document) {
        m_faults.push_back(FaultFromText(file, document.Error()));
        return;
    }
    m_scenes[std::move(name)].document = std::move(document).Value();
}

std::vector<ContentFault> ContentSet::Check()
{
    for (auto& [path, source] : m_templates) {
        Read(path, source);
    }
    for (auto& [name, source] : m_scenes) {
        engine::TemplateReader reader(this);
        reader.SetStrict(true);
        auto scene = reader.ReadScene(*source.document.tree, name);
        AddFaults(source.document, reader.Faults());
    }
    auto faults = m_faults;
    SortFaults(faults);
    return faults;
}

void ContentSet::Read(const std::string& path, Source& source)
{
    if (source.read || source.reading) {
        return;
    }
    source.reading = true;
    engine::TemplateReader reader(this);
    reader.SetStrict(true);
    auto root =
        reader.ReadTemplate(*source.document.tree, engine::FileNamePart(path),
                            [&](const std::shared_ptr<engine::Object>& built) { source.root = built; });
    source.reading = false;
    source.read = true;
    // A template with faults keeps its tree, so that the templates built on it report
    // only their own faults.
    if (!root) {
        AddFaults(source.document, reader.Faults());
        if (reader.Faults().empty()) {
            m_faults.push_back(ContentFault{source.document.file, 0, root.Error()});
        }
    }
}

engine::Ref<engine::Object> ContentSet::FindTemplate(std::string_view path)
{
    auto found = m_templates.find(path);
    if (found == m_templates.end()) {
        return nullptr;
    }
    // While it is read, its root already exists (references back to it resolve).
    Read(found->first, found->second);
    return found->second.root;
}

void ContentSet::AddFaults(const YamlDocument& document, const std::vector<engine::TemplateFault>& faults)
{
    for (const auto& fault : faults) {
        std::string message =
            fault.objectPath.empty() ? fault.message : fault.objectPath + ": " + fault.message;
        m_faults.push_back(ContentFault{document.file, document.LineOf(fault.at), std::move(message)});
    }
}

std::vector<std::string> ContentSet::TemplatePaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, source] : m_templates) {
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> ContentSet::SceneNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, source] : m_scenes) {
        names.push_back(name);
    }
    return names;
}

const engine::Json* ContentSet::TemplateData(std::string_view path) const
{
    auto found = m_templates.find(path);
    return found == m_templates.end() ? nullptr : found->second.document.tree.get();
}

const engine::Json* ContentSet::SceneData(std::string_view name) const
{
    auto found = m_scenes.find(name);
    return found == m_scenes.end() ? nullptr : found->second.document.tree.get();
}

} // namespace solvane::pack
