#pragma once

// Type-erased operations on described fields: copying a template or a live object
// (with inner references remapped to the copy) and filling a field from template data.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Component;
class Record;
class Callback;
class Json;
class ClassInfo;

// Source-to-copy maps of one copy of an object tree.
class CopyContext {
public:
    void AddObject(const Object* source, const std::shared_ptr<Object>& copy);
    void AddComponent(const Component* source, const std::shared_ptr<Component>& copy);

    // The copy of a target inside the copied tree, or the target itself when it lies
    // outside (another template, a live object).
    Ref<Object> Map(const Ref<Object>& target) const;
    Ref<Component> Map(const Ref<Component>& target) const;
    Shared<Callback> CopyCallback(const Shared<Callback>& callback) const;

private:
    // Filled in tree order and searched once the tree is made, so plain lists sorted
    // at the first search serve better than hash maps; a source added twice maps to its
    // last copy.
    template <class T> struct Pairs {
        std::vector<std::pair<const T*, std::weak_ptr<T>>> entries;
        bool sorted = true;
    };
    template <class T> static void Add(Pairs<T>& pairs, const T* source, const std::shared_ptr<T>& copy);
    template <class T> static std::shared_ptr<T> Find(Pairs<T>& pairs, const T* source);

    mutable Pairs<Object> m_objects;
    mutable Pairs<Component> m_components;
};

// Resolves what template data names: objects and components of the tree being built,
// other templates and assets, callbacks. Implemented by the template reader.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual bool ReadObject(const Json& data, Ref<Object>& out) = 0;
    virtual bool ReadComponent(const Json& data, const ClassInfo& type, Ref<Component>& out) = 0;
    virtual bool ReadCallback(const Json& data, Shared<Callback>& out) = 0;
    virtual bool ReadRecord(const Json& data, const ClassInfo& type, Shared<Record>& out) = 0;
    // Reports a fault at the data being read; always returns false.
    virtual bool Fail(const Json& data, std::string message) = 0;
};

class FieldType {
public:
    virtual ~FieldType() = default;
    virtual std::string_view Name() const = 0;
    virtual void Copy(void* target, const void* source, const CopyContext& context) const = 0;
    virtual bool Read(void* target, const Json& data, ReadContext& context) const = 0;
};

template <class T> struct FieldTraits;

// Plain leaves: copied as they are, read by the template reader's leaf parser.
namespace detail {
bool ReadLeaf(bool& out, const Json& data, ReadContext& context);
bool ReadLeaf(std::int64_t& out, const Json& data, ReadContext& context);
bool ReadLeaf(double& out, const Json& data, ReadContext& context);
bool ReadLeaf(std::string& out, const Json& data, ReadContext& context);
// A number, or one of the names the enum has (EnumNames).
bool ReadEnum(std::int64_t& out, std::type_index type, const Json& data, ReadContext& context);
bool ReadFloats(float* out, int count, const Json& data, ReadContext& context);
bool ReadStruct(void* out, const ClassInfo& type, const Json& data, ReadContext& context);
void CopyStruct(void* target, const void* source, const ClassInfo& type, const CopyContext& context);
bool ReadList(const Json& data, ReadContext& context, const std::function<bool(const Json&)>& element);
bool IsNullData(const Json& data);
} // namespace detail

template <> struct FieldTraits<bool> {
    static std::string_view Name() { return "bool"; }
    static void Copy(bool& target, const bool& source, const CopyContext&) { target = source; }
    static bool Read(bool& out, const Json& data, ReadContext& context)
    {
        return detail::ReadLeaf(out, data, context);
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
struct FieldTraits<T> {
    static std::string_view Name() { return std::is_enum_v<T> ? "enum" : "int"; }
    static void Copy(T& target, const T& source, const CopyContext&) { target = source; }
    static bool Read(T& out, const Json& data, ReadContext& context)
    {
        std::int64_t value = 0;
        if constexpr (std::is_enum_v<T>) {
            if (!detail::ReadEnum(value, typeid(T), data, context)) {
                return false;
            }
        } else if (!detail::ReadLeaf(value, data, context)) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
};

template <class T>
    requires std::is_floating_point_v<T>
struct FieldTraits<T> {
    static std::string_view Name() { return "float"; }
    static void Copy(T& target, const T& source, const CopyContext&) { target = source; }
    static bool Read(T& out, const Json& data, ReadContext& context)
    {
        double value = 0;
        if (!detail::ReadLeaf(value, data, context)) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
};

template <> struct FieldTraits<std::string> {
    static std::string_view Name() { return "string"; }
    static void Copy(std::string& target, const std::string& source, const CopyContext&) { target = source; }
    static bool Read(std::string& out, const Json& data, ReadContext& context)
    {
        return detail::ReadLeaf(out, data, context);
    }
};

// Vectors, colours and rotations are written as lists of numbers.
template <class T>
    requires std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>
struct FieldTraits<T> {
    static std::string_view Name() { return "vector"; }
    static void Copy(T& target, const T& source, const CopyContext&) { target = source; }
    static bool Read(T& out, const Json& data, ReadContext& context)
    {
        return detail::ReadFloats(&out.x, T::length(), data, context);
    }
};

// A rotation is written as Euler angles in degrees.
template <> struct FieldTraits<glm::quat> {
    static std::string_view Name() { return "rotation"; }
    static void Copy(glm::quat& target, const glm::quat& source, const CopyContext&) { target = source; }
    static bool Read(glm::quat& out, const Json& data, ReadContext& context);
};

template <> struct FieldTraits<Ref<Object>> {
    static std::string_view Name() { return "Object"; }
    static void Copy(Ref<Object>& target, const Ref<Object>& source, const CopyContext& context)
    {
        target = context.Map(source);
    }
    static bool Read(Ref<Object>& out, const Json& data, ReadContext& context)
    {
        return context.ReadObject(data, out);
    }
};

template <class T>
    requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
    static std::string_view Name() { return T::StaticClass().Name(); }
    static void Copy(Ref<T>& target, const Ref<T>& source, const CopyContext& context)
    {
        target = context.Map(Ref<Component>(source)).template As<T>();
    }
    static bool Read(Ref<T>& out, const Json& data, ReadContext& context)
    {
        Ref<Component> found;
        if (!context.ReadComponent(data, T::StaticClass(), found)) {
            return false;
        }
        out = found.As<T>();
        return true;
    }
};

// Records are shared: a copy names the same record, except callbacks, which are
// copied with their target and arguments remapped into the copy.
template <class T>
    requires std::is_base_of_v<Record, T>
struct FieldTraits<Shared<T>> {
    static std::string_view Name() { return T::StaticClass().Name(); }
    static void Copy(Shared<T>& target, const Shared<T>& source, const CopyContext& context)
    {
        if constexpr (std::is_same_v<T, Callback>) {
            target = context.CopyCallback(source);
        } else {
            target = source;
        }
    }
    static bool Read(Shared<T>& out, const Json& data, ReadContext& context)
    {
        if constexpr (std::is_same_v<T, Callback>) {
            return context.ReadCallback(data, out);
        } else {
            Shared<Record> found;
            if (!context.ReadRecord(data, T::StaticClass(), found)) {
                return false;
            }
            out = found.As<T>();
            return true;
        }
    }
};

// A nested plain struct, described with ENGINE_STRUCT.
template <class T>
    requires(std::is_class_v<T> && requires { T::kClassKind; } && !std::is_base_of_v<Component, T> &&
             !std::is_base_of_v<Record, T>)
struct FieldTraits<T> {
    static std::string_view Name() { return T::StaticClass().Name(); }
    static void Copy(T& target, const T& source, const CopyContext& context)
    {
        detail::CopyStruct(&target, &source, T::StaticClass(), context);
    }
    static bool Read(T& out, const Json& data, ReadContext& context)
    {
        return detail::ReadStruct(&out, T::StaticClass(), data, context);
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static std::string_view Name() { return "list"; }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const CopyContext& context)
    {
        target.clear();
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            FieldTraits<T>::Copy(target[i], source[i], context);
        }
    }
    static bool Read(std::vector<T>& out, const Json& data, ReadContext& context)
    {
        out.clear();
        return detail::ReadList(data, context, [&](const Json& element) {
            T value{};
            if (!detail::IsNullData(element) && !FieldTraits<T>::Read(value, element, context)) {
                return false;
            }
            out.push_back(std::move(value));
            return true;
        });
    }
};

// Flags are packed in a vector<bool>, which hands out proxies, not references.
template <> struct FieldTraits<std::vector<bool>> {
    static std::string_view Name() { return "list"; }
    static void Copy(std::vector<bool>& target, const std::vector<bool>& source, const CopyContext&)
    {
        target = source;
    }
    static bool Read(std::vector<bool>& out, const Json& data, ReadContext& context)
    {
        out.clear();
        return detail::ReadList(data, context, [&](const Json& element) {
            bool value = false;
            if (!detail::IsNullData(element) && !detail::ReadLeaf(value, element, context)) {
                return false;
            }
            out.push_back(value);
            return true;
        });
    }
};

template <class T> class TypedFieldType final : public FieldType {
public:
    std::string_view Name() const override { return FieldTraits<T>::Name(); }
    void Copy(void* target, const void* source, const CopyContext& context) const override
    {
        FieldTraits<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), context);
    }
    bool Read(void* target, const Json& data, ReadContext& context) const override
    {
        return FieldTraits<T>::Read(*static_cast<T*>(target), data, context);
    }
};

template <class T> const FieldType& FieldTypeOf()
{
    static const TypedFieldType<T> type;
    return type;
}

} // namespace engine
