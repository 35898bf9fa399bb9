#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;
class Json;
class Component;
class Record;
class FieldType;
class CopyContext;
class ReadContext;

// What the registry knows of a class: its name, base, how to make one, and the fields
// and methods that content reaches. Components, records and plain structs all have one.
class ClassInfo {
public:
    enum class Kind : std::uint8_t { Component, Record, Struct };

    // The per-frame hooks a component class may override; the world's passes visit
    // only the components whose class has them.
    enum Hook : std::uint8_t {
        kFixedStepHook = 1,
        kFrameHook = 2,
        kLateFrameHook = 4,
    };

    struct Field {
        std::string name;
        const FieldType* type = nullptr;
        // The address of this field inside an instance, given as a pointer to the
        // instance's root class (Component*, Record*) or, for a struct, to the struct.
        std::function<void*(void* instance)> address;
    };

    struct Parameter {
        // Asked when needed: a method may take its own class, which is still being
        // described when the method is added.
        std::string_view (*nameOf)() = nullptr;
        std::string TypeName() const { return nameOf ? std::string(nameOf()) : std::string(); }
    };

    struct Method {
        std::string name;
        std::vector<Parameter> parameters;
        bool returnsVoid = true;
        // Calls the method on `self` with one value per parameter (missing ones read as
        // empty). Returns false, with the reason in `error`, when a value does not fit.
        std::function<bool(Component& self, std::span<const Value> args, std::string& error)> invoke;
        // Whether these values (the first ones of the parameters) fit the parameters.
        std::function<bool(std::span<const Value> args)> fits;
    };

    ClassInfo(std::string name, Kind kind, const ClassInfo* base);

    const std::string& Name() const { return m_name; }
    Kind GetKind() const { return m_kind; }
    const ClassInfo* Base() const { return m_base; }

    // "is a": this class or one of its bases is `other`.
    bool IsA(const ClassInfo& other) const;

    // A new default instance of a component or record class; none for abstract ones.
    std::shared_ptr<Component> CreateComponent() const;
    std::shared_ptr<Record> CreateRecord() const;
    bool CanCreate() const { return m_componentFactory || m_recordFactory; }

    // Fields of this class and its bases, bases first; worked out once.
    const std::vector<const Field*>& AllFields() const;
    const Field* FindField(std::string_view name) const;

    // The methods of this name, searched in this class and then in each base in turn.
    std::vector<const Method*> FindMethods(std::string_view name) const;
    const std::vector<Method>& OwnMethods() const { return m_methods; }

    // The per-frame hooks (Hook bits) this class or a base overrides.
    std::uint8_t FrameHooks() const { return m_frameHooks; }
    void SetFrameHooks(std::uint8_t hooks) { m_frameHooks = hooks; }

    // Filled by the describing code of the class.
    void SetComponentFactory(std::shared_ptr<Component> (*factory)()) { m_componentFactory = factory; }
    void SetRecordFactory(std::shared_ptr<Record> (*factory)()) { m_recordFactory = factory; }
    void AddField(Field field) { m_fields.push_back(std::move(field)); }
    void AddMethod(Method method) { m_methods.push_back(std::move(method)); }

private:
    std::string m_name;
    Kind m_kind;
    const ClassInfo* m_base;
    std::shared_ptr<Component> (*m_componentFactory)() = nullptr;
    std::shared_ptr<Record> (*m_recordFactory)() = nullptr;
    std::vector<Field> m_fields;
    std::vector<Method> m_methods;
    std::uint8_t m_frameHooks = 0;
    mutable std::vector<const Field*> m_allFields;
    mutable bool m_allFieldsKnown = false;
};

// Every described class, by name. Classes are described once, on first use of the
// registry, by the registrations that the describing macros leave in their sources.
class ClassRegistry {
public:
    static const ClassInfo* Find(std::string_view name);
    static std::vector<const ClassInfo*> All();

    using Describer = void (*)();
    // Called by static registrars; the describers run on the first lookup.
    static bool AddDescriber(Describer describer);
    static void Register(const ClassInfo& info);
};

} // namespace engine
