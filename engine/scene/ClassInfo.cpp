/*
 * Keeps one table of class descriptions by name and answers questions about their bases, fields
 * and methods. Describers are queued first; the first registry lookup runs them, and Register
 * fills the table. Searches by name walk from the class up to its bases, while the full field list
 * runs from the base down.
 */
#include "engine/scene/ClassInfo.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

struct Registry {
    std::vector<ClassRegistry::Describer> describers;
    // Does not own the descriptions, so each must outlive the table. The transparent comparison
    // lets Find search by string_view without building a string.
    std::map<std::string, const ClassInfo*, std::less<>> classes;
    bool described = false;
};

Registry& TheRegistry()
{
    // Created on first use, so describers can be added during static initialization in any order,
    // and never deleted, so it stays valid during exit.
    static auto* registry = new Registry();
    return *registry;
}

void DescribeAll()
{
    auto& registry = TheRegistry();
    if (registry.described) {
        return;
    }
    // Set before the loop so that a describer that looks up a class does not start the whole run
    // again.
    registry.described = true;
    // Describing a class may describe its bases first; the list does not change here.
    const auto describers = registry.describers;
    for (auto describe : describers) {
        describe();
    }
}

} // namespace

// Drops everything through the last "::", so "engine::Callback" gives "Callback"; a name without
// one is returned whole.
std::string UnqualifiedName(const char* name)
{
    std::string_view text(name);
    const auto colon = text.rfind("::");
    return std::string(colon == std::string_view::npos ? text : text.substr(colon + 2));
}

ClassInfo::ClassInfo(std::string name, Kind kind, const ClassInfo* base)
    : m_name(std::move(name)), m_kind(kind), m_base(base)
{
}

// Compares addresses, not names, and counts a class as being itself.
bool ClassInfo::IsA(const ClassInfo& other) const
{
    for (const auto* type = this; type; type = type->m_base) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Component> ClassInfo::CreateComponent() const
{
    return m_componentFactory ? m_componentFactory() : nullptr;
}

std::shared_ptr<Record> ClassInfo::CreateRecord() const
{
    return m_recordFactory ? m_recordFactory() : nullptr;
}

// The list is built once, bases first, so fields must be complete before the first call; one added
// later would not appear.
const std::vector<const ClassInfo::Field*>& ClassInfo::AllFields() const
{
    // Copies and template reads ask for every component; the list is the same each time.
    if (!m_allFieldsKnown) {
        if (m_base) {
            m_allFields = m_base->AllFields();
        }
        for (const auto& field : m_fields) {
            m_allFields.push_back(&field);
        }
        m_allFieldsKnown = true;
    }
    return m_allFields;
}

// The nearest class wins: a field hides a base field of the same name, though AllFields lists
// both.
const ClassInfo::Field* ClassInfo::FindField(std::string_view name) const
{
    for (const auto* type = this; type; type = type->m_base) {
        for (const auto& field : type->m_fields) {
            if (field.name == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

// Methods of the derived class come first, which makes Callback::Bind prefer them over equally
// fitting base methods.
std::vector<const ClassInfo::Method*> ClassInfo::FindMethods(std::string_view name) const
{
    std::vector<const Method*> found;
    for (const auto* type = this; type; type = type->m_base) {
        for (const auto& method : type->m_methods) {
            if (method.name == name) {
                found.push_back(&method);
            }
        }
    }
    return found;
}

const ClassInfo* ClassRegistry::Find(std::string_view name)
{
    DescribeAll();
    auto& classes = TheRegistry().classes;
    auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassRegistry::All()
{
    DescribeAll();
    std::vector<const ClassInfo*> result;
    for (const auto& [name, info] : TheRegistry().classes) {
        result.push_back(info);
    }
    return result;
}

bool ClassRegistry::AddDescriber(Describer describer)
{
    TheRegistry().describers.push_back(describer);
    return true;
}

void ClassRegistry::Register(const ClassInfo& info)
{
    auto& classes = TheRegistry().classes;
    auto [place, added] = classes.emplace(info.Name(), &info);
    // The first registration stays in place; registering the same description again is silent.
    if (!added && place->second != &info) {
        Log::Error("ClassRegistry", "two classes are named " + info.Name());
    }
}

} // namespace engine
