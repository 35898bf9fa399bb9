/*
 * Turns the loosely typed slots of a callback into the exact parameters of a member function and
 * calls it. MethodTraits takes the parameter types from the method pointer, and ValueTraits names
 * each type and tests and converts one slot for it. Invoke and Fits share the same conversion,
 * which fills a tuple from left to right and stops at the first slot that does not fit; Invoke
 * then calls the method, while Fits just reports. An empty or absent slot counts as the
 * parameter's zero, empty or null value.
 */
#pragma once

// How callback slots convert into the parameters of a described method.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Value.h"

namespace engine {

// Declared without a body, so describing a method with an unsupported parameter type fails to
// compile. From returns false to refuse a slot, and out is then not to be used.
template <class T> struct ValueTraits;

template <> struct ValueTraits<Value> {
    static std::string_view TypeName() { return "value"; }
    static bool From(const Value& value, Value& out)
    {
        out = value;
        return true;
    }
};

template <> struct ValueTraits<bool> {
    static std::string_view TypeName() { return "bool"; }
    static bool From(const Value& value, bool& out)
    {
        // An Int is refused even when it is 0 or 1.
        if (value.IsNone() || value.GetKind() == Value::Kind::Bool) {
            out = value.AsBool();
            return true;
        }
        return false;
    }
};

// Integers and enums convert into each other; a float does not silently become one.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
struct ValueTraits<T> {
    static std::string_view TypeName()
    {
        if constexpr (std::is_enum_v<T>) {
            // Enums share one name, and 2-byte and 4-byte integers both report "int"; the name
            // serves messages and parameter lists and does not affect the conversion.
            return "enum";
        } else if constexpr (sizeof(T) == 1) {
            return "byte";
        } else if constexpr (sizeof(T) == 8) {
            return "long";
        } else {
            return "int";
        }
    }
    static bool From(const Value& value, T& out)
    {
        if (value.IsNone() || value.GetKind() == Value::Kind::Int) {
            // The cast checks no range: 300 arrives in a std::uint8_t parameter as 44.
            out = static_cast<T>(value.AsInt());
            return true;
        }
        return false;
    }
};

template <class T>
    requires std::is_floating_point_v<T>
struct ValueTraits<T> {
    static std::string_view TypeName() { return sizeof(T) == 4 ? "float" : "double"; }
    static bool From(const Value& value, T& out)
    {
        const auto kind = value.GetKind();
        if (value.IsNone() || kind == Value::Kind::Float || kind == Value::Kind::Int) {
            // AsFloat reads 0.0 from an Int slot, so that kind has to go through AsInt. An empty
            // slot takes the other branch and gives 0.0.
            out = static_cast<T>(kind == Value::Kind::Int ? static_cast<double>(value.AsInt())
                                                          : value.AsFloat());
            return true;
        }
        return false;
    }
};

template <> struct ValueTraits<std::string> {
    static std::string_view TypeName() { return "string"; }
    static bool From(const Value& value, std::string& out)
    {
        if (value.IsNone() || value.GetKind() == Value::Kind::Text) {
            out = value.AsText();
            return true;
        }
        return false;
    }
};

template <> struct ValueTraits<Ref<Object>> {
    static std::string_view TypeName() { return "Object"; }
    static bool From(const Value& value, Ref<Object>& out)
    {
        if (value.IsNone() || value.GetKind() == Value::Kind::Object) {
            out = value.AsObject();
            return true;
        }
        return false;
    }
};

// A component of the parameter's class (a destroyed one arrives as none).
template <class T>
    requires std::is_base_of_v<Component, T>
struct ValueTraits<Ref<T>> {
    static std::string_view TypeName() { return T::StaticClass().Name(); }
    static bool From(const Value& value, Ref<T>& out)
    {
        if (value.IsNone()) {
            out = nullptr;
            return true;
        }
        if (value.GetKind() != Value::Kind::Component) {
            return false;
        }
        // The class can be tested only on a live object, so a component that is already gone is
        // accepted as none whatever its class was.
        auto target = value.AsComponent().TryLock();
        if (!target) {
            out = nullptr;
            return true;
        }
        auto typed = std::dynamic_pointer_cast<T>(target);
        out = Ref<T>(typed);
        // A live component of another class fails the cast and is refused, rather than reaching
        // the method as none.
        return typed != nullptr;
    }
};

// A record of the parameter's class; callbacks are records too.
template <class T>
    requires std::is_base_of_v<Record, T>
struct ValueTraits<Shared<T>> {
    static std::string_view TypeName() { return T::StaticClass().Name(); }
    static bool From(const Value& value, Shared<T>& out)
    {
        if (value.IsNone()) {
            out = nullptr;
            return true;
        }
        if (value.GetKind() != Value::Kind::Record && value.GetKind() != Value::Kind::Callback) {
            return false;
        }
        const Shared<Record> record = value.AsAnyRecord();
        out = record.As<T>();
        // A null result has two causes: the slot's own handle was null, which is accepted, or the
        // record is not a T, which is refused.
        return static_cast<bool>(out) || !record;
    }
};

template <> struct ValueTraits<Shared<Json>> {
    static std::string_view TypeName() { return "Json"; }
    static bool From(const Value& value, Shared<Json>& out)
    {
        if (value.IsNone() || value.GetKind() == Value::Kind::Json) {
            out = value.AsJson();
            return true;
        }
        return false;
    }
};

template <class T> struct ValueTraits<std::vector<T>> {
    static std::string_view TypeName() { return "list"; }
    static bool From(const Value& value, std::vector<T>& out)
    {
        // Cleared first so that an empty slot or a null list handle gives an empty vector.
        out.clear();
        if (value.IsNone()) {
            return true;
        }
        if (value.GetKind() != Value::Kind::List) {
            return false;
        }
        auto list = value.AsList();
        if (!list) {
            return true;
        }
        out.reserve(list->size());
        for (const auto& item : *list) {
            T converted{};
            // Items follow the rules of their own type, and one misfit refuses the whole list: 1
            // and "a" do not fit a vector of int, while an empty item becomes 0.
            if (!ValueTraits<T>::From(item, converted)) {
                return false;
            }
            out.push_back(std::move(converted));
        }
        return true;
    }
};

// Splits a member function pointer into its result and parameters, and calls it with
// converted slot values.
template <class F> struct MethodTraits;

template <class C, class R, class... Args> struct MethodTraitsBase {
    using Result = R;

    static std::vector<ClassInfo::Parameter> Parameters()
    {
        // Decay strips const and references, so a const std::string& parameter uses the
        // std::string traits. The address of TypeName is stored, not its result, so no name is
        // asked for here.
        return {ClassInfo::Parameter{&ValueTraits<std::decay_t<Args>>::TypeName}...};
    }

    // Calls the method once all slots are converted and discards its result. Slots beyond the last
    // parameter are ignored, and error is written only on failure. With (int, std::string) and the
    // single slot 5, the method receives 5 and an empty string.
    template <class Self, class F>
    static bool Invoke(Self& self, F method, std::span<const Value> args, std::string& error)
    {
        std::tuple<std::decay_t<Args>...> converted;
        bool fits = true;
        ConvertAll(args, converted, fits, error, std::index_sequence_for<Args...>{});
        if (!fits) {
            return false;
        }
        // The tuple owns the converted values and passes them as lvalues, so reference parameters
        // stay valid for the length of the call.
        std::apply([&](auto&... values) { std::invoke(method, self, values...); }, converted);
        return true;
    }

    // Tells whether the slots suit the method without calling it. Stricter than Invoke about
    // count: too many slots are refused, too few are still filled in as empty.
    static bool Fits(std::span<const Value> args)
    {
        if (args.size() > sizeof...(Args)) {
            return false;
        }
        std::tuple<std::decay_t<Args>...> converted;
        bool fits = true;
        std::string error;
        ConvertAll(args, converted, fits, error, std::index_sequence_for<Args...>{});
        return fits;
    }

private:
    template <class Tuple, std::size_t... I>
    static void ConvertAll(std::span<const Value> args, Tuple& out, bool& fits, std::string& error,
                           std::index_sequence<I...>)
    {
        (ConvertOne<I>(args, std::get<I>(out), fits, error), ...);
    }

    // Once a slot has failed, the later ones return at once, so error describes the first misfit.
    // For (int, float) given 1 and "x" it reads "parameter 1 expects float but received string".
    template <std::size_t I, class T>
    static void ConvertOne(std::span<const Value> args, T& out, bool& fits, std::string& error)
    {
        if (!fits) {
            return;
        }
        // A named static lets both branches below be lvalues, so the argument is bound by
        // reference instead of copied.
        static const Value empty;
        const Value& value = I < args.size() ? args[I] : empty;
        if (!ValueTraits<T>::From(value, out)) {
            fits = false;
            error = "parameter " + std::to_string(I) + " expects " + std::string(ValueTraits<T>::TypeName()) +
                    " but received " + std::string(value.KindName());
        }
    }
};

// Const is part of a method pointer's type, hence two specializations; a noexcept method matches
// neither.
template <class C, class R, class... Args>
struct MethodTraits<R (C::*)(Args...)> : MethodTraitsBase<C, R, Args...> {};
template <class C, class R, class... Args>
struct MethodTraits<R (C::*)(Args...) const> : MethodTraitsBase<C, R, Args...> {};

} // namespace engine
