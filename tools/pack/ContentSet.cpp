/*
 * Keeps parsed YAML templates and scenes and finds their faults by building them with a strict
 * template reader. The set is also the lookup of the readers it makes, so a reference met in one
 * template leads back into the set and reads the other on demand. YAML faults are collected while
 * documents are added, the rest during the check, and both end up in one list. The skin and the
 * text keys have to be set before the check, because field values are compared with them while the
 * objects are built.
 */
#include "tools/pack/ContentSet.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"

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
        // Moving empties the source entries, so this may only start once the sort, which compares
        // them, is done.
        sorted.push_back(std::move(faults[index]));
    }
    faults = std::move(sorted);
}

ContentSet::ContentSet() = default;
ContentSet::~ContentSet() = default;

ContentFault ContentFault::FromText(const std::string& file, const std::string& text)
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

void ContentSet::AddTemplate(std::string path, std::string file, std::string_view text)
{
    auto document = ParseYaml(text, file);
    if (!document) {
        m_faults.push_back(ContentFault::FromText(file, document.Error()));
        return;
    }
    // Reached only by text that parsed, so the checks can use the tree without testing it, and a
    // path whose only text failed stays unknown to the lookups.
    m_templates[std::move(path)].document = std::move(document).Value();
}

void ContentSet::AddScene(std::string name, std::string file, std::string_view text)
{
    auto document = ParseYaml(text, file);
    if (!document) {
        m_faults.push_back(ContentFault::FromText(file, document.Error()));
        return;
    }
    m_scenes[std::move(name)].document = std::move(document).Value();
}

void ContentSet::SetSkin(engine::Shared<engine::Atlas> skin)
{
    m_skin = std::move(skin);
}

void ContentSet::SetTextKeys(std::set<std::string, std::less<>> keys)
{
    m_textKeys = std::move(keys);
}

std::vector<ContentFault> ContentSet::Check()
{
    // Sprites that name no atlas of their own ask for the skin by name; here that is
    // the content's own skin, never a package left from an earlier build.
    engine::Atlas::Register(m_skin ? m_skin : engine::Shared<engine::Atlas>::Make("skin", nullptr));
    // Paths already read because an earlier template refers to them return at once, so their
    // faults are not added twice.
    for (auto& [path, source] : m_templates) {
        Read(path, source);
    }
    for (auto& [name, source] : m_scenes) {
        // A fresh reader per document keeps its fault list to that document, which the line lookup
        // in AddFaults relies on. The built scene itself is not kept.
        auto reader = MakeReader();
        auto scene = reader.ReadScene(*source.document.tree, name);
        AddFaults(source.document, reader.Faults());
    }
    // The copy is sorted, and the member list stays in the order the faults were found.
    auto faults = m_faults;
    SortFaults(faults);
    return faults;
}

// Builds a template at most once. `reading` stops circular references: when A refers to B and B
// back to A, the inner request for A returns here instead of recursing without end.
void ContentSet::Read(const std::string& path, Source& source)
{
    if (source.read || source.reading) {
        return;
    }
    source.reading = true;
    auto reader = MakeReader();
    // The callback stores the root before the rest of the template is read, so a nested
    // FindTemplate can already hand it out.
    auto root =
        reader.ReadTemplate(*source.document.tree, engine::FileNamePart(path),
                            [&](const std::shared_ptr<engine::Object>& built) { source.root = built; });
    source.reading = false;
    source.read = true;
    // A template with faults keeps its tree, so that the templates built on it report
    // only their own faults.
    if (!root) {
        AddFaults(source.document, reader.Faults());
        // A failure that left no located fault is still reported, against the file without a line.
        if (reader.Faults().empty()) {
            m_faults.push_back(ContentFault{source.document.file, 0, root.Error()});
        }
    }
}

// Passing the set as the lookup routes template references through FindTemplate. The field check
// captures `this`, so a reader must not outlive the set.
engine::TemplateReader ContentSet::MakeReader()
{
    engine::TemplateReader reader(this);
    reader.SetStrict(true);
    reader.SetFieldCheck([this](const engine::Component& component, std::string_view field,
                                const engine::Json& value) { return CheckField(component, field, value); });
    return reader;
}

// Gives the message of a fault, or nothing when the value passes. The casts below are valid only
// because the class was tested first.
std::optional<std::string> ContentSet::CheckField(const engine::Component& component, std::string_view field,
                                                  const engine::Json& value) const
{
    // None, and values of the wrong kind, which the reader has refused already.
    if (!value.IsText() || value.Text().empty()) {
        return std::nullopt;
    }
    const auto& text = value.Text();
    const auto& type = component.GetClass();
    if (type.IsA(engine::Sprite::StaticClass()) && field == "m_spriteName") {
        return CheckSprite(static_cast<const engine::Sprite&>(component).GetAtlas(), text);
    }
    if (type.IsA(engine::Button::StaticClass()) &&
        (field == "m_normalSprite" || field == "m_pressedSprite" || field == "m_disabledSprite")) {
        // A button shows these on its target sprite.
        auto target = static_cast<const engine::Button&>(component).TweenTarget().TryLock();
        // With no live target, or one that is not a sprite, the name is checked against the
        // default atlas instead.
        const auto* sprite = target && target->GetClass().IsA(engine::Sprite::StaticClass())
                                 ? static_cast<const engine::Sprite*>(target.get())
                                 : nullptr;
        return CheckSprite(sprite ? sprite->GetAtlas() : engine::Atlas::Default(), text);
    }
    if (type.IsA(engine::Localize::StaticClass()) && field == "m_key" && !m_textKeys.contains(text)) {
        return "no text key " + text + " in the localization tables";
    }
    return std::nullopt;
}

std::optional<std::string> ContentSet::CheckSprite(const engine::Shared<engine::Atlas>& atlas,
                                                   const std::string& name) const
{
    if (!atlas) {
        return "no atlas to draw the sprite " + name + " from";
    }
    if (!atlas->Has(name)) {
        return "no sprite " + name + " in the atlas " + atlas->Name();
    }
    return std::nullopt;
}

// Reads the template on first request, so templates may refer to each other whatever order they
// were added in. An unknown path gives null. Nothing is inserted into the map here, which keeps
// the loop in Check valid while reads nest.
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

// `fault.at` is looked up by node, so `document` must be the one whose tree the reader was given.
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

// The pointer refers to data owned by the set, so it must not be kept beyond the set or a
// replacement of that document. An unknown path gives null.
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

const YamlDocument* ContentSet::SceneDocument(std::string_view name) const
{
    auto found = m_scenes.find(name);
    return found == m_scenes.end() ? nullptr : &found->second.document;
}

} // namespace solvane::pack
