/*
 * Keeps one table from an enum's type to its names and values, which Register fills and ValueOf
 * and Describe search. A type that was never registered is no error: lookups give nullopt or an
 * empty text.
 */
#include "engine/scene/EnumNames.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    std::string enumName;
    std::vector<EnumName> names;
};

// Function-local, as registrars run during static initialisation in any order.
std::map<std::type_index, Entry>& Table()
{
    static std::map<std::type_index, Entry> table;
    return table;
}

const Entry* Find(std::type_index type)
{
    const auto& table = Table();
    const auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

bool EnumNames::Register(std::type_index type, std::string_view enumName, std::vector<EnumName> names)
{
    // The registered name is the enum's own, without its namespace.
    if (const auto colon = enumName.rfind(':'); colon != std::string_view::npos) {
        // For "engine::Overflow" the last colon is at 7, so 8 characters go and "Overflow" stays.
        enumName.remove_prefix(colon + 1);
    }
    // Registering a type again replaces its whole entry.
    Table()[type] = Entry{std::string(enumName), std::move(names)};
    return true;
}

std::optional<std::int64_t> EnumNames::ValueOf(std::type_index type, std::string_view name)
{
    if (const auto* entry = Find(type)) {
        // Names must match exactly, case included; if a name is listed twice, the first one
        // counts.
        for (const auto& known : entry->names) {
            if (known.name == name) {
                return known.value;
            }
        }
    }
    return std::nullopt;
}

std::string EnumNames::Describe(std::type_index type)
{
    const auto* entry = Find(type);
    if (!entry) {
        return {};
    }
    std::string text = entry->enumName + ":";
    for (std::size_t i = 0; i < entry->names.size(); ++i) {
        text += (i == 0 ? " " : ", ");
        text += entry->names[i].name;
    }
    return text;
}

} // namespace engine
