/*
 * Reads and compares callback slots held in a variant. The single-kind readers ask for their exact
 * type and fall back to zero, empty text or a null handle, so a mismatch goes unreported and a
 * caller that must tell checks GetKind first. A kind is the variant's index, so the enum and the
 * variant's types must keep the same order.
 */
#include "engine/scene/Value.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

template <class T> const T* Get(const auto& data)
{
    return std::get_if<T>(&data);
}

} // namespace

std::string_view Value::KindName(Kind kind)
{
    switch (kind) {
    case Kind::None:
        return "none";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "int";
    case Kind::Float:
        return "float";
    case Kind::Text:
        return "string";
    case Kind::Object:
        return "Object";
    case Kind::Component:
        return "component";
    case Kind::Record:
        return "record";
    case Kind::Json:
        return "Json";
    case Kind::List:
        return "list";
    case Kind::Callback:
        return "Callback";
    }
    // Reached when the kind matches no enumerator, as with a variant left valueless by a throwing
    // assignment, whose index casts to 255.
    return "?";
}

std::string_view Value::KindName() const
{
    return KindName(GetKind());
}

bool Value::AsBool() const
{
    const auto* value = Get<bool>(m_data);
    return value && *value;
}

std::int64_t Value::AsInt() const
{
    const auto* value = Get<std::int64_t>(m_data);
    return value ? *value : 0;
}

// An Int slot reads as 0.0 here; widening is left to the floating-point ValueTraits.
double Value::AsFloat() const
{
    const auto* value = Get<double>(m_data);
    return value ? *value : 0.0;
}

// The reference points into the slot and holds until the slot changes; the fallback is static so
// that it can be returned by reference too.
const std::string& Value::AsText() const
{
    static const std::string empty;
    const auto* value = Get<std::string>(m_data);
    return value ? *value : empty;
}

Ref<Object> Value::AsObject() const
{
    const auto* value = Get<Ref<Object>>(m_data);
    return value ? *value : nullptr;
}

Ref<Component> Value::AsComponent() const
{
    const auto* value = Get<Ref<Component>>(m_data);
    return value ? *value : nullptr;
}

Shared<Record> Value::AsRecord() const
{
    const auto* value = Get<Shared<Record>>(m_data);
    return value ? *value : nullptr;
}

Shared<Json> Value::AsJson() const
{
    const auto* value = Get<Shared<Json>>(m_data);
    return value ? *value : nullptr;
}

Shared<Value::List> Value::AsList() const
{
    const auto* value = Get<Shared<List>>(m_data);
    return value ? *value : nullptr;
}

Shared<Callback> Value::AsCallback() const
{
    const auto* value = Get<Shared<Callback>>(m_data);
    return value ? *value : nullptr;
}

Shared<Record> Value::AsAnyRecord() const
{
    // A callback sits in its own variant alternative, where AsRecord finds nothing, so it is
    // converted here.
    if (GetKind() == Kind::Callback) {
        return Shared<Record>(AsCallback());
    }
    return AsRecord();
}

bool Value::operator==(const Value& other) const
{
    // Kinds must match first: Int 1 differs from Float 1.0, and an empty slot differs from a false
    // Bool.
    if (GetKind() != other.GetKind()) {
        return false;
    }
    switch (GetKind()) {
    case Kind::None:
        return true;
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Int:
        return AsInt() == other.AsInt();
    case Kind::Float:
        return AsFloat() == other.AsFloat();
    case Kind::Text:
        return AsText() == other.AsText();
    case Kind::Object:
        return AsObject() == other.AsObject();
    case Kind::Component:
        return AsComponent() == other.AsComponent();
    case Kind::Record:
        return AsRecord() == other.AsRecord();
    case Kind::Json:
        return AsJson() == other.AsJson();
    case Kind::List:
        return AsList() == other.AsList();
    case Kind::Callback:
        return AsCallback() == other.AsCallback();
    }
    return false;
}

} // namespace engine
