#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TemplateReader.h"
#include "tools/pack/YamlJson.h"

namespace solvane::pack {

// A refusal of the packer: where and why.
struct ContentFault {
    std::string file;
    // 0 when the fault has no line (a file that cannot be read).
    int line = 0;
    std::string message;

    // "file:line: message".
    std::string Text() const;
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

    // Reads every template and scene; the faults of all of them, in file order.
    std::vector<ContentFault> Check();

    std::vector<std::string> TemplatePaths() const;
    std::vector<std::string> SceneNames() const;
    // The data of a template or scene that was added without a YAML fault.
    const engine::Json* TemplateData(std::string_view path) const;
    const engine::Json* SceneData(std::string_view name) const;

    engine::Ref<engine::Object> FindTemplate(std::string_view path) override;

private:
    struct Source {
        YamlDocument document;
        std::shared_ptr<engine::Object> root;
        bool read = false;
        bool reading = false;
    };

    void Read(const std::string& path, Source& source);
    void AddFaults(const YamlDocument& document, const std::vector<engine::TemplateFault>& faults);

    std::map<std::string, Source, std::less<>> m_templates;
    std::map<std::string, Source, std::less<>> m_scenes;
    std::vector<ContentFault> m_faults;
};

} // namespace solvane::pack
