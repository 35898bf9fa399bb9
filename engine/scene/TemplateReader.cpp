/*
 * Turns parsed JSON into a template tree or a scene. TemplateReader starts a TemplateReading for
 * each read, which first builds all objects and components, queues a FieldJob for each component
 * entry, and only then reads the fields, since a reference may name an object that comes later in
 * the data. Faults do not stop the read: they gather in the reader with the object's path, and a
 * single one makes the whole result a failure. Reads can nest when a template names another, so
 * the depth and the unfinished roots are tracked per thread.
 */
#include "engine/scene/TemplateReader.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A template may name others, which are read on the way; a cycle that a lookup does
// not catch stops here.
constexpr int kMaxNesting = 32;
// The most objects one `repeat` entry stands for.
constexpr std::int64_t kMaxRepeat = 1000;
// Depth of the reads now running on this thread, changed only by NestingGuard.
thread_local int t_nesting = 0;
// Roots whose reading has not finished: nothing may be built on them yet.
thread_local std::vector<const Object*> t_unfinished;

TemplateLookup::GlobalLookup& GlobalSlot()
{
    // Made on first use, so the lookup can be set or asked for during static initialisation
    // without depending on the order of source files.
    static TemplateLookup::GlobalLookup lookup;
    return lookup;
}

// None: null, which the packed form that the game reads keeps as an empty text.
bool IsNone(const Json& data)
{
    return data.IsEmpty() || (data.IsText() && data.Text().empty());
}

// Tells which fields strict reading insists on: objects and registered classes other than structs.
// A type name that the registry does not know, as a plain value's may be, is no reference.
bool IsReferenceField(const ClassInfo::Field& field)
{
    const auto name = field.type->Name();
    if (name == "Object") {
        return true;
    }
    const auto* type = ClassRegistry::Find(name);
    return type && type->GetKind() != ClassInfo::Kind::Struct;
}

std::string JoinPath(const std::string& parent, const std::string& name)
{
    return parent.empty() ? name : parent + "/" + name;
}

} // namespace

void TemplateLookup::SetGlobal(GlobalLookup lookup)
{
    GlobalSlot() = std::move(lookup);
}

// Answers null while no global lookup has been set.
Ref<Object> TemplateLookup::FindGlobal(std::string_view path)
{
    const auto& lookup = GlobalSlot();
    return lookup ? lookup(path) : nullptr;
}

// One read: builds the objects and components first, then fills the fields, so that a
// reference may point at anything in the tree.
class TemplateReading final : public ReadContext {
public:
    // Clearing here means that the reader's fault list describes its latest read only.
    explicit TemplateReading(TemplateReader& reader) : m_reader(reader) { m_reader.m_faults.clear(); }

    ~TemplateReading() override
    {
        // Runs on success and failure alike. Without it a finished root would stay barred as a
        // base on this thread, and a later object at the same address would be barred too.
        for (const auto& root : m_roots) {
            std::erase(t_unfinished, root.get());
        }
    }

    std::shared_ptr<Object> BuildTemplate(const Json& data, std::string_view defaultName)
    {
        auto root = BuildNode(data, nullptr, std::string(defaultName), "");
        if (root) {
            // From here on CopyBase refuses this root as a base, until the reading ends.
            AddRoot(root);
        }
        return root;
    }

    void BuildScene(const Json& data)
    {
        // Set before anything else because ResolvePath treats the first part of a path as a root's
        // name in a scene, but not in a template.
        m_scene = true;
        if (!data.IsObject()) {
            Fail(data, "a scene is {roots: [...]}");
            return;
        }
        // The navigation section is baked by the packer into the scene's mesh.
        CheckKeys(data, {"roots", "navigation"});
        const auto& roots = data["roots"];
        if (!roots.IsArray()) {
            Fail(data, "a scene needs a list of roots");
            return;
        }
        for (const auto& node : roots.Items()) {
            // A root that fails is left out and the next ones are still built, so one read reports
            // the faults of all of them.
            if (auto root = BuildNode(node, nullptr, "", "")) {
                AddRoot(root);
            }
        }
    }

    const std::vector<std::shared_ptr<Object>>& Roots() const { return m_roots; }

    void ReadFields()
    {
        for (const auto& job : m_jobs) {
            m_objectPath = job.objectPath;
            ReadComponentFields(job);
        }
        if (!m_reader.m_fieldCheck) {
            return;
        }
        // The check gets a second pass of its own, so it sees components whose fields have all
        // been read, whatever order the jobs came in. Names without a field are skipped, having
        // been reported in the first pass.
        for (const auto& job : m_jobs) {
            m_objectPath = job.objectPath;
            for (const auto& [name, value] : (*job.node)["fields"].Members()) {
                if (!job.component->GetClass().FindField(name)) {
                    continue;
                }
                if (auto refused = m_reader.m_fieldCheck(*job.component, name, value)) {
                    Fail(value, std::move(*refused));
                }
            }
        }
    }

    bool ReadObject(const Json& data, Ref<Object>& out) override
    {
        out = nullptr;
        if (IsNone(data)) {
            return true;
        }
        // IsNone has already taken the empty text, so a text that gets here has a first character
        // to test.
        const auto& text = data.Text();
        if (!data.IsText() || (text[0] != '#' && text[0] != '@')) {
            return Fail(data, "expected a reference: \"#path\", \"@template\" or null");
        }
        if (text.find(':') != std::string::npos) {
            return Fail(data, "expected an object, not a component: " + text);
        }
        if (text[0] == '@') {
            return FindOtherTemplate(data, text.substr(1), out);
        }
        // ResolvePath records its own fault, so an empty result only has to be passed on as a
        // failure.
        out = ResolvePath(data, text.substr(1));
        return static_cast<bool>(out);
    }

    // Resolves the object first and then looks for the component on it. Without a class in the
    // text, the field's declared type is looked for; a class that is given must be that type or
    // derive from it.
    bool ReadComponent(const Json& data, const ClassInfo& type, Ref<Component>& out) override
    {
        out = nullptr;
        if (IsNone(data)) {
            return true;
        }
        const auto& text = data.Text();
        if (!data.IsText() || (text[0] != '#' && text[0] != '@')) {
            return Fail(data, "expected a reference: \"#path:Class\", \"@template:Class\" or null");
        }
        const auto colon = text.find(':');
        // For "#Body/Arm:Lamp" the colon is at index 9, so 8 characters from index 1 give
        // "Body/Arm". Without a colon the rest of the text is the path.
        const std::string path = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
        const ClassInfo* wanted = &type;
        if (colon != std::string::npos) {
            const auto className = text.substr(colon + 1);
            wanted = ClassRegistry::Find(className);
            if (!wanted) {
                return Fail(data, "unknown class " + className);
            }
            if (!wanted->IsA(type)) {
                return Fail(data, className + " is not a " + type.Name());
            }
        }
        Ref<Object> object;
        if (text[0] == '@') {
            if (!FindOtherTemplate(data, path, object)) {
                return false;
            }
            // The other template is missing and reading is not strict: the reference stays null
            // and this counts as success.
            if (!object) {
                return true;
            }
        } else {
            object = ResolvePath(data, path);
            if (!object) {
                return false;
            }
        }
        out = object->GetComponent(*wanted);
        if (!out) {
            return Fail(data, "'" + object->Name() + "' has no " + wanted->Name());
        }
        return true;
    }

    // Builds the callback only when target, method and arguments have all been read; on each
    // earlier exit `out` stays null.
    bool ReadCallback(const Json& data, Shared<Callback>& out) override
    {
        out = nullptr;
        if (IsNone(data)) {
            return true;
        }
        if (!data.IsObject()) {
            return Fail(data, "expected a callback {target, method, args}");
        }
        CheckKeys(data, {"target", "method", "args"});
        Ref<Component> target;
        if (IsNone(data["target"])) {
            return Fail(data, "a callback needs a target");
        }
        // Any component class will do as the target. Its actual class is what the method is looked
        // up on below.
        if (!ReadComponent(data["target"], Component::StaticClass(), target)) {
            return false;
        }
        if (!target) {
            return true; // a target in a template that is missing at run time, warned about
        }
        const auto& method = data["method"];
        if (!method.IsText() || method.Text().empty()) {
            // An absent key has no value of its own to blame, so the fault is placed on the
            // callback as a whole.
            return Fail(method.IsEmpty() ? data : method, "a callback needs a method name");
        }
        const auto& args = data["args"];
        if (!IsNone(args) && !args.IsArray()) {
            return Fail(args, "a callback's args are a list");
        }
        std::vector<Value> values;
        if (!PickOverload(target.Lock()->GetClass(), method, args, values)) {
            return false;
        }
        out = Callback::Make(target, method.Text(), std::move(values));
        return true;
    }

    bool ReadRecord(const Json& data, const ClassInfo& type, Shared<Record>& out) override
    {
        out = nullptr;
        if (IsNone(data)) {
            return true;
        }
        if (!data.IsObject()) {
            return Fail(data, "expected a record {class, fields}");
        }
        CheckKeys(data, {"class", "fields"});
        // The declared type serves when the data names no class; a named class must derive from
        // it.
        const ClassInfo* recordClass = &type;
        if (const auto& name = data["class"]; !IsNone(name)) {
            recordClass = ClassRegistry::Find(name.Text());
            if (!recordClass) {
                return Fail(name, "unknown class " + name.Text());
            }
            if (!recordClass->IsA(type)) {
                return Fail(name, name.Text() + " is not a " + type.Name());
            }
        }
        auto record = recordClass->CreateRecord();
        if (!record) {
            return Fail(data, recordClass->Name() + " is not a record that content can make");
        }
        // The record is filled before it is handed out, so a failed read leaves `out` null and the
        // half-filled record is dropped.
        if (!detail::ReadStruct(static_cast<void*>(record.get()), *recordClass, data["fields"], *this)) {
            return false;
        }
        out = Shared<Record>(std::move(record));
        return true;
    }

    // Returns false in every case so that callers can write `return Fail(...)`. The fault keeps a
    // pointer to the data, which must therefore outlive the reader's fault list. Nothing is
    // recorded while PickOverload tries out candidates.
    bool Fail(const Json& data, std::string message) override
    {
        if (m_quiet == 0) {
            m_reader.m_faults.push_back(TemplateFault{&data, m_objectPath, std::move(message)});
        }
        return false;
    }

private:
    // A component whose fields come from the data. A component written whole (not an
    // override of a base) must give every reference field in strict reading.
    struct FieldJob {
        std::shared_ptr<Component> component;
        // Points into the caller's JSON, which has to stay in place until ReadFields is done.
        const Json* node;
        std::string objectPath;
        bool whole;
    };

    void AddRoot(const std::shared_ptr<Object>& root)
    {
        // The shared pointer kept here holds the root alive for as long as its bare address is in
        // t_unfinished.
        m_roots.push_back(root);
        t_unfinished.push_back(root.get());
    }

    void CheckKeys(const Json& data, std::initializer_list<std::string_view> allowed)
    {
        for (const auto& [key, value] : data.Members()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                // Reading goes on after an unknown key, so several mistakes in one node are
                // reported together.
                Fail(value, "unknown key '" + key + "'");
            }
        }
    }

    // `number` is that of a copy of a `repeat` entry, put after its name; 0 for any
    // other node.
    std::shared_ptr<Object> BuildNode(const Json& data, const std::shared_ptr<Object>& parent,
                                      std::string defaultName, const std::string& parentPath,
                                      bool inBlock = false, std::string_view number = {})
    {
        // Makes the object of one entry and fills it with everything below it. Null does not
        // always mean a fault: an override entry also returns null, since it changes an existing
        // object and adds none.
        if (!data.IsObject()) {
            Fail(data, "expected an object {name, components, children}");
            return nullptr;
        }
        if (data.Contains("path")) {
            OverrideDescendant(data, parent, parentPath, inBlock);
            return nullptr;
        }
        std::string name = std::move(defaultName);
        if (const auto& given = data["name"]; !IsNone(given)) {
            name = given.Text();
        }
        // The number goes on before the path is formed, so faults in a repeated entry name the
        // exact copy, such as Icon03.
        name += number;
        m_objectPath = JoinPath(parentPath, name.empty() ? "?" : name);
        // Only numbered copies may carry "repeat". On a root, which is never expanded, the key is
        // reported as unknown.
        if (number.empty()) {
            CheckKeys(data, {"base", "name", "active", "layer", "position", "rotation", "scale", "components",
                             "children"});
        } else {
            CheckKeys(data, {"repeat", "base", "name", "active", "layer", "position", "rotation", "scale",
                             "components", "children"});
        }
        std::shared_ptr<Object> object;
        const bool based = data.Contains("base");
        if (based) {
            // The name may be empty here, and the copy then keeps the name of the template it came
            // from.
            object = CopyBase(data["base"], parent, name);
        } else if (!name.empty()) {
            object = parent ? parent->CreateTemplateChild(name).Lock() : Object::CreateTemplate(name);
        }
        if (!object) {
            // CopyBase has already said what was wrong with a base, so only a missing name needs a
            // fault here.
            if (!based) {
                Fail(data, "an object needs a name");
            }
            return nullptr;
        }
        FillNode(*object, data, based);
        return object;
    }

    // An entry {path: A/B, ...} among the children of a block's copy changes the
    // object at that path inside it, as a based node changes the block's root.
    void OverrideDescendant(const Json& data, const std::shared_ptr<Object>& parent,
                            const std::string& parentPath, bool inBlock)
    {
        const auto& path = data["path"];
        m_objectPath = JoinPath(parentPath, path.IsText() ? path.Text() : "?");
        // `inBlock` is true only for entries directly among the children of a based node or of
        // another override. A root entry has no parent and is refused as well.
        if (!inBlock || !parent) {
            Fail(path, "a path reaches into a block: it belongs among the children of a node with a base");
            return;
        }
        CheckKeys(data,
                  {"path", "active", "layer", "position", "rotation", "scale", "components", "children"});
        if (!path.IsText() || path.Text().empty()) {
            Fail(path, "a path names an object of the block: \"A/B\"");
            return;
        }
        auto object = parent->Find(path.Text()).TryLock();
        if (!object || !object->IsTemplate()) {
            Fail(path, "the block has no object " + path.Text());
            return;
        }
        // Filled as based, so component entries change what the block already has, and further
        // path entries may stand among its children, relative to this object.
        FillNode(*object, data, true);
    }

    // Placement, components and children of a node; `based` when the object is (part
    // of) a block's copy, whose components the entries change.
    void FillNode(Object& object, const Json& data, bool based)
    {
        // Kept in a local because building a child overwrites m_objectPath, and the children after
        // it still need this node's path.
        const std::string path = m_objectPath;
        ReadNodeSettings(object, data);
        const auto& components = data["components"];
        if (!IsNone(components) && !components.IsArray()) {
            Fail(components, "components are a list");
        }
        for (const auto& entry : components.Items()) {
            m_objectPath = path;
            BuildComponent(object, entry, based);
        }
        const auto& children = data["children"];
        if (!IsNone(children) && !children.IsArray()) {
            Fail(children, "children are a list");
        }
        const auto self = object.Self().TryLock();
        for (const auto& child : children.Items()) {
            if (child.IsObject() && child.Contains("repeat") && !child.Contains("path")) {
                // Each copy goes through BuildNode on its own, with `based` handed on as
                // `inBlock`.
                BuildRepeated(child, self, path, based);
            } else {
                BuildNode(child, self, "", path, based);
            }
        }
    }

    // A child entry with `repeat: {count: N, step: [x, y, z]}` stands for N alike
    // objects: its name with their number (Icon01 ... Icon12, as wide as N is), each
    // `step` further from the entry's position than the one before.
    void BuildRepeated(const Json& data, const std::shared_ptr<Object>& parent, const std::string& parentPath,
                       bool inBlock)
    {
        const auto& repeat = data["repeat"];
        m_objectPath = JoinPath(parentPath, data["name"].IsText() ? data["name"].Text() : "?");
        if (!repeat.IsObject()) {
            Fail(repeat, "repeat is {count: N, step: [x, y, z]}");
            return;
        }
        CheckKeys(repeat, {"count", "step"});
        if (!data["name"].IsText() || data["name"].Text().empty()) {
            Fail(data, "a repeated object needs a name to number");
            return;
        }
        const auto& countData = repeat["count"];
        // The count arrives as a text and is parsed here. Text that is no whole number gives no
        // value and takes the same fault as a count out of range.
        const auto count = countData.IsText() ? TryParseLong(countData.Text()) : std::nullopt;
        if (!count || *count < 1 || *count > kMaxRepeat) {
            Fail(countData, "repeat needs a count from 1 to " + std::to_string(kMaxRepeat));
            return;
        }
        glm::vec3 step(0.0f);
        if (const auto& stepData = repeat["step"];
            !stepData.IsEmpty() && !detail::ReadFloats(&step.x, 3, stepData, *this)) {
            return;
        }
        // The digits of the count set the width: with a count of 12 it is 2, so index 2 gives "3"
        // and then "03". A count of 9 needs no padding.
        const int width = static_cast<int>(std::to_string(*count).size());
        for (std::int64_t index = 0; index < *count; ++index) {
            auto number = std::to_string(index + 1);
            number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
            // The same entry is built anew for each copy, with its own components and field jobs.
            // A mistake inside it is therefore reported once per copy, each time under that copy's
            // path.
            if (auto object = BuildNode(data, parent, "", parentPath, inBlock, number)) {
                // Added to the position that BuildNode has just set, or that the base brought
                // along. With x at 10 and a step of 2, the copies stand at 10, 12, 14; the first
                // is not moved.
                object->SetLocalPosition(object->LocalPosition() + step * static_cast<float>(index));
            }
        }
    }

    // A setting that is absent is left alone. On a based node or an override this is what keeps
    // the block's own values.
    void ReadNodeSettings(Object& object, const Json& data)
    {
        if (const auto& name = data["name"]; !name.IsEmpty() && !name.IsText()) {
            Fail(name, "a name is a text");
        }
        if (const auto& active = data["active"]; !active.IsEmpty()) {
            bool value = true;
            if (detail::ReadLeaf(value, active, *this)) {
                object.SetActive(value);
            }
        }
        if (const auto& layer = data["layer"]; !layer.IsEmpty()) {
            std::string value;
            if (detail::ReadLeaf(value, layer, *this)) {
                object.SetLayer(value);
            }
        }
        // Shared by the three settings below; each uses it only after its own read has succeeded.
        glm::vec3 vector(0.0f);
        if (const auto& position = data["position"]; !position.IsEmpty()) {
            if (detail::ReadFloats(&vector.x, 3, position, *this)) {
                object.SetLocalPosition(vector);
            }
        }
        if (const auto& rotation = data["rotation"]; !rotation.IsEmpty()) {
            if (detail::ReadFloats(&vector.x, 3, rotation, *this)) {
                // Rotation is written as Euler angles in the data, whereas CopyTree passes the
                // stored rotation on directly.
                object.SetLocalEulerAngles(vector);
            }
        }
        if (const auto& scale = data["scale"]; !scale.IsEmpty()) {
            if (detail::ReadFloats(&vector.x, 3, scale, *this)) {
                object.SetLocalScale(vector);
            }
        }
    }

    void BuildComponent(Object& object, const Json& entry, bool based)
    {
        if (!entry.IsObject()) {
            Fail(entry, "expected a component {class, enabled, fields}");
            return;
        }
        CheckKeys(entry, {"class", "enabled", "fields"});
        const auto& className = entry["class"];
        if (!className.IsText()) {
            Fail(className.IsEmpty() ? entry : className, "a component needs a class");
            return;
        }
        const auto* type = ClassRegistry::Find(className.Text());
        if (!type) {
            Fail(className, "unknown class " + className.Text());
            return;
        }
        if (type->GetKind() != ClassInfo::Kind::Component) {
            Fail(className, className.Text() + " is not a component");
            return;
        }
        std::shared_ptr<Component> component;
        if (based) {
            // A based object's entry changes the fields of the base's component of that
            // class; a class the base lacks is added.
            for (const auto& present : object.ComponentsOwned()) {
                // The class must match exactly, so an entry for a parent class does not reach a
                // derived component. The first match wins: two entries of one class on a based
                // object both change the same component, while on a plain object each entry adds
                // another.
                if (&present->GetClass() == type) {
                    component = present;
                    break;
                }
            }
        }
        // Has to be settled before the component is added below, as it tells a new component from
        // one that came with the base.
        const bool whole = !component;
        if (!component) {
            if (!type->CanCreate()) {
                Fail(className, className.Text() + " cannot be made (abstract)");
                return;
            }
            component = object.AddComponent(*type).Lock();
        }
        if (const auto& enabled = entry["enabled"]; !enabled.IsEmpty()) {
            bool value = true;
            if (detail::ReadLeaf(value, enabled, *this)) {
                component->SetEnabled(value);
            }
        }
        // Only queued here. Values copied from a base were set while building, so the entry's
        // fields, read later, replace them.
        m_jobs.push_back(FieldJob{component, &entry, m_objectPath, whole});
    }

    // Reads the fields that the entry names and leaves the others as they are: defaults on a new
    // component, the base's values on one that was copied.
    void ReadComponentFields(const FieldJob& job)
    {
        const auto& type = job.component->GetClass();
        const auto& fields = (*job.node)["fields"];
        if (!IsNone(fields) && !fields.IsObject()) {
            Fail(fields, "fields are a map of name to value");
            return;
        }
        for (const auto& [name, value] : fields.Members()) {
            const auto* field = type.FindField(name);
            if (!field) {
                Fail(value, type.Name() + " has no field " + name);
                // One unknown name does not keep the remaining fields from being read and checked.
                continue;
            }
            field->type->Read(field->address(static_cast<Component*>(job.component.get())), value, *this);
        }
        // An overriding entry may leave references out, since the base has already decided them.
        if (!m_reader.m_strict || !job.whole) {
            return;
        }
        for (const auto* field : type.AllFields()) {
            // Tests whether the key is present, not its value: an explicit null passes, so leaving
            // a reference empty has to be written down.
            if (IsReferenceField(*field) && !fields.Contains(field->name)) {
                Fail(*job.node, type.Name() + "." + field->name + " is a reference: set it or write null");
            }
        }
    }

    // Copies the template that `base` names as a new template object under parent,
    // with the references inside it pointing into the copy.
    std::shared_ptr<Object> CopyBase(const Json& base, const std::shared_ptr<Object>& parent,
                                     const std::string& name)
    {
        if (!base.IsText() || base.Text().empty()) {
            Fail(base, "a base is a template path");
            return nullptr;
        }
        // The lookup may read the named template first, in a reading of its own nested in this
        // one. Without a lookup no base can be found.
        const auto source =
            m_reader.m_lookup ? m_reader.m_lookup->FindTemplate(base.Text()).TryLock() : nullptr;
        if (!source) {
            Fail(base, "no template " + base.Text() + " to build on");
            return nullptr;
        }
        // An unfinished template may have its objects and components but not yet its field values,
        // so a copy made now would carry defaults in place of the content.
        if (std::find(t_unfinished.begin(), t_unfinished.end(), source.get()) != t_unfinished.end()) {
            Fail(base, "template " + base.Text() + " is still being read: it cannot be built on here");
            return nullptr;
        }
        CopyContext context;
        std::vector<std::pair<const Component*, std::shared_ptr<Component>>> components;
        // Same two passes as in TemplateCopier: the tree first, then the fields, so that
        // references anywhere inside it find their copies in the context.
        auto copy = CopyTree(*source, parent, context, components);
        for (const auto& [original, created] : components) {
            for (const auto* field : original->GetClass().AllFields()) {
                // The address accessor is given a non-const component, hence the cast on the
                // original, which serves as the source of the copy.
                auto* from = const_cast<Component*>(original);
                field->type->Copy(field->address(created.get()), field->address(from), context);
            }
        }
        if (!name.empty()) {
            copy->SetName(name);
        }
        return copy;
    }

    // Unlike TemplateCopier's version, this makes template objects, and creates each one directly
    // under its parent instead of attaching it afterwards. A null parent gives a root.
    static std::shared_ptr<Object>
    CopyTree(const Object& source, const std::shared_ptr<Object>& parent, CopyContext& context,
             std::vector<std::pair<const Component*, std::shared_ptr<Component>>>& components)
    {
        auto copy = parent ? parent->CreateTemplateChild(source.Name()).Lock()
                           : Object::CreateTemplate(source.Name());
        copy->SetLayer(source.Layer());
        copy->SetActive(source.IsActiveSelf());
        copy->SetLocalPosition(source.LocalPosition());
        copy->SetLocalRotation(source.LocalRotation());
        copy->SetLocalScale(source.LocalScale());
        context.AddObject(&source, copy);
        for (const auto& component : source.ComponentsOwned()) {
            if (component->IsDestroyed()) {
                continue;
            }
            auto created = copy->AddComponent(component->GetClass()).TryLock();
            // A component that could not be added is skipped and not registered; references to it
            // then go on pointing into the source template.
            if (!created) {
                continue;
            }
            created->SetEnabled(component->IsEnabled());
            context.AddComponent(component.get(), created);
            components.emplace_back(component.get(), created);
        }
        for (const auto& child : source.ChildrenOwned()) {
            if (!child->IsDestroyed()) {
                CopyTree(*child, copy, context, components);
            }
        }
        return copy;
    }

    // Finds an object of the tree being read, and records the fault itself when there is none.
    // Callers only pass the failure on.
    Ref<Object> ResolvePath(const Json& at, std::string_view path)
    {
        if (m_roots.empty()) {
            Fail(at, "no object to refer to yet");
            return nullptr;
        }
        Ref<Object> found;
        if (!m_scene) {
            // A template has one root, and paths start below it, without its name.
            found = m_roots.front()->Find(path);
        } else if (path.empty()) {
            Fail(at, "\"#\" names no object in a scene; start with a root's name");
            return nullptr;
        } else {
            const auto slash = path.find('/');
            // In a scene "Yard/Gate/Lamp" splits into the root "Yard" and the rest "Gate/Lamp".
            // With no slash the whole path is the root's name and the rest is empty. When roots
            // share a name, the first one is taken.
            const auto rootName = path.substr(0, slash);
            const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            for (const auto& root : m_roots) {
                if (root->Name() == rootName) {
                    found = root->Find(rest);
                    break;
                }
            }
        }
        if (!found) {
            Fail(at, "no object #" + std::string(path) + " here");
        }
        return found;
    }

    // True does not promise an object: outside strict reading a missing template gives true with
    // `out` empty, so callers that go on to use the object have to test it.
    bool FindOtherTemplate(const Json& at, const std::string& path, Ref<Object>& out)
    {
        out = m_reader.m_lookup ? m_reader.m_lookup->FindTemplate(path) : nullptr;
        if (out) {
            return true;
        }
        if (m_reader.m_strict) {
            return Fail(at, "no template " + path);
        }
        // At run time a missing template leaves the field empty, as the game's own
        // lookups answer nothing for a missing path.
        Log::Warning("TemplateReader", m_objectPath + ": no template " + path);
        return true;
    }

    // The first method of that name that returns nothing and takes these arguments.
    bool PickOverload(const ClassInfo& type, const Json& method, const Json& args, std::vector<Value>& values)
    {
        std::vector<const ClassInfo::Method*> candidates;
        bool returnsValue = false;
        for (const auto* candidate : type.FindMethods(method.Text())) {
            if (!candidate->returnsVoid) {
                // Fewer arguments than parameters are accepted, more are not. This also keeps
                // ReadArguments within the parameter list.
                returnsValue = true;
            } else if (candidate->parameters.size() >= args.Count()) {
                candidates.push_back(candidate);
            }
        }
        if (candidates.empty()) {
            // A method that exists but returns a value gets its own message, which is more use
            // than saying that none was found.
            if (returnsValue) {
                return Fail(method, type.Name() + "." + method.Text() +
                                        " returns a value; a callback cannot call it");
            }
            return Fail(method, type.Name() + " has no method " + method.Text() + " taking " +
                                    std::to_string(args.Count()) + " arguments");
        }
        // With one candidate its own faults are the most exact and are kept. With several, a
        // misfit is expected along the way, so attempts are quiet and one summary follows if none
        // fits. For overloads taking an int and a string, the argument "abc" fails the first in
        // silence and fits the second.
        const bool probe = candidates.size() > 1;
        for (const auto* candidate : candidates) {
            // A counter and not a flag, because an argument can be a callback or record that
            // brings another PickOverload with it; leaving the inner one must not end the silence
            // of the outer.
            m_quiet += probe ? 1 : 0;
            const bool fits = ReadArguments(*candidate, args, values);
            m_quiet -= probe ? 1 : 0;
            if (fits) {
                return true;
            }
        }
        return probe ? Fail(args.IsEmpty() ? method : args,
                            "no " + type.Name() + "." + method.Text() + " takes these arguments")
                     : false;
    }

    bool ReadArguments(const ClassInfo::Method& method, const Json& args, std::vector<Value>& values)
    {
        // Drops what an earlier candidate left behind before it failed.
        values.clear();
        for (std::size_t i = 0; i < args.Count(); ++i) {
            Value value;
            if (!ReadArgument(args[i], method.parameters[i].TypeName(), value)) {
                return false;
            }
            values.push_back(std::move(value));
        }
        return true;
    }

    // Reads a value of type T with `read` and stores it in `out`.
    template <class T, class Read> static bool ReadAs(Value& out, Read read)
    {
        // Read into a local first, so a failed read does not touch `out`.
        T value{};
        if (!read(value)) {
            return false;
        }
        out = Value(std::move(value));
        return true;
    }

    bool ReadArgument(const Json& data, const std::string& typeName, Value& out)
    {
        out = Value();
        // Null fits a parameter of every type and is passed as an empty Value, so this comes
        // before the type is looked at.
        if (IsNone(data)) {
            return true;
        }
        if (typeName == "bool") {
            return ReadAs<bool>(out, [&](bool& value) { return detail::ReadLeaf(value, data, *this); });
        }
        if (typeName == "int" || typeName == "byte" || typeName == "long" || typeName == "enum") {
            // These types all travel as one 64-bit integer inside a Value.
            return ReadAs<std::int64_t>(
                out, [&](std::int64_t& value) { return detail::ReadLeaf(value, data, *this); });
        }
        if (typeName == "float" || typeName == "double") {
            return ReadAs<double>(out, [&](double& value) { return detail::ReadLeaf(value, data, *this); });
        }
        if (typeName == "string") {
            return ReadAs<std::string>(
                out, [&](std::string& value) { return detail::ReadLeaf(value, data, *this); });
        }
        if (typeName == "Object") {
            return ReadAs<Ref<Object>>(out, [&](Ref<Object>& value) { return ReadObject(data, value); });
        }
        if (typeName == "Json") {
            // The data is handed over as it stands, with no look inside; references written in it
            // are not resolved.
            out = Value(Shared<Json>::Make(data));
            return true;
        }
        if (typeName == "value") {
            return ReadLooseArgument(data, out);
        }
        const auto* type = ClassRegistry::Find(typeName);
        if (type && type->GetKind() == ClassInfo::Kind::Component) {
            return ReadAs<Ref<Component>>(
                out, [&](Ref<Component>& value) { return ReadComponent(data, *type, value); });
        }
        // Callbacks are tested ahead of records because they are written differently: {target,
        // method, args} instead of {class, fields}.
        if (type && type->IsA(Callback::StaticClass())) {
            return ReadAs<Shared<Callback>>(
                out, [&](Shared<Callback>& value) { return ReadCallback(data, value); });
        }
        if (type && type->GetKind() == ClassInfo::Kind::Record) {
            return ReadAs<Shared<Record>>(
                out, [&](Shared<Record>& value) { return ReadRecord(data, *type, value); });
        }
        return Fail(data, "a template cannot give an argument of type " + typeName);
    }

    // An argument of a parameter that takes any value: its kind follows from its text.
    bool ReadLooseArgument(const Json& data, Value& out)
    {
        if (!data.IsText()) {
            return Fail(data, "expected a number, a text, true, false or a reference");
        }
        // The order of the tests decides the kind. "true" is a bool, "#Gate" an object,
        // "#Gate:Lamp" a component, "12" an integer, "12.5" a floating-point number and "Gate" a
        // text. A text that begins with # or @ is thus always taken for a reference here.
        const auto& text = data.Text();
        if (text == "true" || text == "false") {
            out = Value(text == "true");
        } else if (!text.empty() && (text[0] == '#' || text[0] == '@')) {
            if (text.find(':') != std::string::npos) {
                return ReadAs<Ref<Component>>(out, [&](Ref<Component>& value) {
                    return ReadComponent(data, Component::StaticClass(), value);
                });
            }
            return ReadAs<Ref<Object>>(out, [&](Ref<Object>& value) { return ReadObject(data, value); });
        } else if (auto integer = TryParseLong(text)) {
            out = Value(*integer);
        } else if (auto number = TryParseDouble(text)) {
            out = Value(*number);
        } else {
            out = Value(text);
        }
        return true;
    }

    // Holds the lookup, the strict setting, the field check and the fault list, so it must outlive
    // this reading.
    TemplateReader& m_reader;
    std::vector<std::shared_ptr<Object>> m_roots;
    bool m_scene = false;
    // In the order of building; ReadFields works through it once the tree is complete.
    std::vector<FieldJob> m_jobs;
    // Path of the node or job in hand, which Fail puts into each fault. It has to be set before
    // anything that can fail is read for another object.
    std::string m_objectPath;
    // Above zero while overloads are being tried, which makes Fail record nothing.
    int m_quiet = 0;
};

namespace {

// Puts each fault on a line of its own, led by the object's path when there is one, as in
// "Yard/Gate: unknown class Lamp".
std::string DescribeFaults(const std::vector<TemplateFault>& faults)
{
    std::string text;
    for (const auto& fault : faults) {
        if (!text.empty()) {
            text += "\n";
        }
        text += fault.objectPath.empty() ? fault.message : fault.objectPath + ": " + fault.message;
    }
    return text;
}

// Counts the nesting of reads for the length of one.
class NestingGuard {
public:
    // Paired with the destructor, so the count is right again after every way out of a read, the
    // refusal for depth included.
    NestingGuard() { ++t_nesting; }
    ~NestingGuard() { --t_nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // The current read is already counted: 32 reads inside each other pass and the 33rd is
    // refused.
    bool TooDeep() const { return t_nesting > kMaxNesting; }
};

} // namespace

// The lookup is kept as a plain pointer and not owned. Null is allowed; bases and references to
// other templates are then not found.
TemplateReader::TemplateReader(TemplateLookup* lookup) : m_lookup(lookup) {}

Result<std::shared_ptr<Object>> TemplateReader::ReadTemplate(const Json& data, std::string_view defaultName,
                                                             const BuiltHook& built)
{
    NestingGuard nesting;
    if (nesting.TooDeep()) {
        // Cleared by hand, since the TemplateReading that does it otherwise is not made on this
        // path.
        m_faults.clear();
        return Failure("templates name each other too deeply (a cycle?) at " + std::string(defaultName));
    }
    TemplateReading reading(*this);
    auto root = reading.BuildTemplate(data, defaultName);
    // Called between building and field reading, so a lookup that remembers the root can answer a
    // field that refers back to this template. The root handed out here has no field values from
    // its own entries yet, and the read may still fail afterwards.
    if (root && built) {
        built(root);
    }
    reading.ReadFields();
    // One fault is enough to refuse the template, even though a root was built.
    if (!m_faults.empty() || !root) {
        return Failure(m_faults.empty() ? "no template" : DescribeFaults(m_faults));
    }
    return root;
}

Result<std::shared_ptr<Scene>> TemplateReader::ReadScene(const Json& data, std::string name)
{
    // A scene counts as one level, so templates read on its behalf start at the second.
    NestingGuard nesting;
    TemplateReading reading(*this);
    reading.BuildScene(data);
    reading.ReadFields();
    if (!m_faults.empty()) {
        return Failure(DescribeFaults(m_faults));
    }
    // Made only after the faults have been checked, so a scene is handed out with all its roots or
    // not at all.
    auto scene = std::make_shared<Scene>(std::move(name));
    for (const auto& root : reading.Roots()) {
        scene->AddRoot(root);
    }
    return scene;
}

} // namespace engine
