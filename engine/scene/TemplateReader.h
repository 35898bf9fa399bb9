#pragma once

// Template data (a JSON tree) to template object trees. The data form is described in
// docs/content.md; in short, a node is
//
//   {name, active, layer, position, rotation, scale,
//    components: [{class, enabled, fields: {...}}], children: [...]}
//
// or {base: "Prefabs/UI/Common/window", ...overrides}. References: "#" the root,
// "#A/B" an object by path from the root, "#A/B:Class" a component on it,
// "@Prefabs/..." another template (":Class" for a component on its root), null none.
// Callbacks: {target: "#A:Class", method: Name, args: [...]}.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace engine {

class Component;
class Json;
class Object;
class Scene;

// Where the templates that data names ("@path" references and base:) come from.
// Implemented by whoever loads the data: a bundle, the built-in resources, the packer.
class TemplateLookup {
public:
    virtual ~TemplateLookup() = default;
    // The root of the template at this resource path, or none when there is no such
    // template. May load it (and so read other data) on the way.
    virtual Ref<Object> FindTemplate(std::string_view path) = 0;

    // The game's own lookup by resource path, asked after a bundle's own templates and
    // the built-in resources. None unset.
    using GlobalLookup = std::function<Ref<Object>(std::string_view path)>;
    static void SetGlobal(GlobalLookup lookup);
    static Ref<Object> FindGlobal(std::string_view path);
};

// One thing wrong with template data: the node it is about (for the packer to find its
// line; may be the node that should have held a missing member), the object it was
// read for, and what is wrong.
struct TemplateFault {
    const Json* at = nullptr;
    std::string objectPath;
    std::string message;
};

// Reads template and scene data into template trees, which run no hooks. Reading goes
// on past a fault, so that one pass reports them all; a read with faults fails.
class TemplateReader {
public:
    // `lookup` may be null: then every "@" reference and base: is a fault.
    explicit TemplateReader(TemplateLookup* lookup);

    // Strict reading is the packer's check: a reference to a template that cannot be
    // found is a fault rather than a warning, and every reference field of a component
    // (an object, component or record handle) must be set or written null.
    void SetStrict(bool strict) { m_strict = strict; }

    // Looks at a field value that the data gives once every field of the read is set
    // (so a component's other fields and the objects it refers to are ready). A
    // message refuses the value: the packer checks names that only content knows,
    // such as sprites and text keys.
    using FieldCheck = std::function<std::optional<std::string>(const Component& component,
                                                                std::string_view field, const Json& value)>;
    void SetFieldCheck(FieldCheck check) { m_fieldCheck = std::move(check); }

    // Called with the root once the tree's objects and components exist and before
    // their fields are read, so that templates that refer to each other can find it.
    using BuiltHook = std::function<void(const std::shared_ptr<Object>& root)>;

    // A template tree. `defaultName` names the root when the data gives no name.
    Result<std::shared_ptr<Object>> ReadTemplate(const Json& data, std::string_view defaultName,
                                                 const BuiltHook& built = {});
    // A scene: {roots: [node, ...]}. The roots are template trees until the world makes
    // them live (World::ReplaceScene). Here "#A/B" starts at the root named A.
    Result<std::shared_ptr<Scene>> ReadScene(const Json& data, std::string name);

    // The faults of the last read, in the order they were found.
    const std::vector<TemplateFault>& Faults() const { return m_faults; }

private:
    friend class TemplateReading;

    TemplateLookup* m_lookup;
    bool m_strict = false;
    FieldCheck m_fieldCheck;
    std::vector<TemplateFault> m_faults;
};

} // namespace engine
