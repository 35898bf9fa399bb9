#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Component;
class Record;
class Callback;
class Json;

// One argument slot of a callback: a number, flag, enum, text, handle, JSON tree,
// list or another callback. Integers and enums share one kind and convert freely.
class Value {
public:
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Int,
        Float,
        Text,
        Object,
        Component,
        Record,
        Json,
        List,
        Callback
    };
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(static_cast<std::int64_t>(value)) {}
    Value(unsigned value) : m_data(static_cast<std::int64_t>(value)) {}
    Value(std::int64_t value) : m_data(value) {}
    Value(std::uint8_t value) : m_data(static_cast<std::int64_t>(value)) {}
    Value(std::int16_t value) : m_data(static_cast<std::int64_t>(value)) {}
    Value(float value) : m_data(static_cast<double>(value)) {}
    Value(double value) : m_data(value) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(std::string_view value) : m_data(std::string(value)) {}
    Value(const char* value) : m_data(std::string(value)) {}
    template <class E>
        requires std::is_enum_v<E>
    Value(E value) : m_data(static_cast<std::int64_t>(value))
    {
    }
    Value(Ref<Object> value) : m_data(std::in_place_type<Ref<Object>>, std::move(value)) {}
    template <class T>
        requires std::is_base_of_v<Component, T>
    Value(Ref<T> value) : m_data(std::in_place_type<Ref<Component>>, Ref<Component>(value))
    {
    }
    template <class T>
        requires std::is_base_of_v<Record, T>
    Value(Shared<T> value) : m_data(std::in_place_type<Shared<Record>>, Shared<Record>(value))
    {
    }
    Value(Shared<Callback> value) : m_data(std::in_place_type<Shared<Callback>>, std::move(value)) {}
    Value(Shared<Json> value) : m_data(std::in_place_type<Shared<Json>>, std::move(value)) {}
    Value(Shared<List> value) : m_data(std::in_place_type<Shared<List>>, std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    // The kind as a word, for log lines.
    std::string_view KindName() const;
    static std::string_view KindName(Kind kind);

    // Readers of one kind; an empty slot reads as zero or none.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsFloat() const;
    const std::string& AsText() const;
    Ref<Object> AsObject() const;
    Ref<Component> AsComponent() const;
    Shared<Record> AsRecord() const;
    Shared<Json> AsJson() const;
    Shared<List> AsList() const;
    Shared<Callback> AsCallback() const;
    // A record or a callback (which is a record too) as a record.
    Shared<Record> AsAnyRecord() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>, Ref<Component>,
                 Shared<Record>, Shared<Json>, Shared<List>, Shared<Callback>>
        m_data;
};

} // namespace engine
