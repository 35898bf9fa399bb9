#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/TemplateReader.h"
#include "tools/pack/YamlJson.h"

namespace engine {
class Atlas;
class Component;
} // namespace engine

namespace solvane::pack {

// A refusal of the packer: where and why.
struct ContentFault {
    std::string file;
    // 0 when the fault has no line (a file that cannot be read).
    int line = 0;
    std::string message;

    // "file:line: message".
    std::string Text() const;
    // A fault from an error worded "file:line: message" (the whole text when it is
    // not about `file`).
    static ContentFault FromText(const std::string& file, const std::string& text);
};

// Puts faults in file and line order; faults of one line keep their order.
void SortFaults(std::vector<ContentFault>& faults);

// The templates and scenes of the content, checked against the class registry of
// the whole game by reading each one strictly, as the game reads it.
class ContentSet final : public engine::TemplateLookup {
public:
    ContentSet();
    ~ContentSet() override;

    // `path` is the resource path ("Prefabs/UI/Common/popup_wait"), `file` names the
    // source in faults. Text that is not YAML is a fault at once.
    void AddTemplate(std::string path, std::string file, std::string_view text);
    void AddScene(std::string name, std::string file, std::string_view text);

    // What sprite names and text keys are checked against: sprites without an atlas of
    // their own draw from the skin; Localize keys are the keys of the localization
    // tables. Without a skin, no sprite name passes.
    void SetSkin(engine::Shared<engine::Atlas> skin);
    void SetTextKeys(std::set<std::string, std::less<>> keys);

    // Reads every template and scene; the faults of all of them, in file order.
    std::vector<ContentFault> Check();

    std::vector<std::string> TemplatePaths() const;
    std::vector<std::string> SceneNames() const;
    // The data of a template or scene that was added without a YAML fault.
    const engine::Json* TemplateData(std::string_view path) const;
    const engine::Json* SceneData(std::string_view name) const;
    // The scene's document (its tree and lines), for the sections the packer bakes.
    const YamlDocument* SceneDocument(std::string_view name) const;

    engine::Ref<engine::Object> FindTemplate(std::string_view path) override;

private:
    struct Source {
        YamlDocument document;
        std::shared_ptr<engine::Object> root;
        bool read = false;
        bool reading = false;
    };

    void Read(const std::string& path, Source& source);
    engine::TemplateReader MakeReader();
    std::optional<std::string> CheckField(const engine::Component& component, std::string_view field,
                                          const engine::Json& value) const;
    std::optional<std::string> CheckSprite(const engine::Shared<engine::Atlas>& atlas,
                                           const std::string& name) const;
    void AddFaults(const YamlDocument& document, const std::vector<engine::TemplateFault>& faults);

    std::map<std::string, Source, std::less<>> m_templates;
    std::map<std::string, Source, std::less<>> m_scenes;
    std::vector<ContentFault> m_faults;
    engine::Shared<engine::Atlas> m_skin;
    std::set<std::string, std::less<>> m_textKeys;
};

} // namespace solvane::pack
