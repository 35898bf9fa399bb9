#pragma once

// Names that template data may write for the values of an enum field
// (`m_overflow: ResizeHeight`) beside the plain number. An enum gets them in a source
// file, once for the whole program:
//
//   ENGINE_ENUM_NAMES(engine::Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)
//
// They are kept by type at run time, so a field reads the same in every file that
// describes it, whichever headers that file saw.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

struct EnumName {
    std::string_view name;
    std::int64_t value = 0;
};

template <class E> EnumName NameOfValue(std::string_view name, E value)
{
    return EnumName{name, static_cast<std::int64_t>(value)};
}

class EnumNames {
public:
    // Always true, so that a registrar can be a static flag.
    static bool Register(std::type_index type, std::string_view enumName, std::vector<EnumName> names);

    // The value of a name of that enum; none when the enum has no such name (or no
    // names at all).
    static std::optional<std::int64_t> ValueOf(std::type_index type, std::string_view name);
    // The enum's name and its names, for a message ("Overflow: ShrinkContent, ..."); an
    // empty text when it has none.
    static std::string Describe(std::type_index type);
};

} // namespace engine

#define ENGINE_DETAIL_ENUM_PARENS ()
// Each level rescans three times the one below: 81 rescans, one name each.
#define ENGINE_DETAIL_ENUM_EXPAND(...)                                                                       \
    ENGINE_DETAIL_ENUM_EXPAND3(ENGINE_DETAIL_ENUM_EXPAND3(ENGINE_DETAIL_ENUM_EXPAND3(__VA_ARGS__)))
#define ENGINE_DETAIL_ENUM_EXPAND3(...)                                                                      \
    ENGINE_DETAIL_ENUM_EXPAND2(ENGINE_DETAIL_ENUM_EXPAND2(ENGINE_DETAIL_ENUM_EXPAND2(__VA_ARGS__)))
#define ENGINE_DETAIL_ENUM_EXPAND2(...)                                                                      \
    ENGINE_DETAIL_ENUM_EXPAND1(ENGINE_DETAIL_ENUM_EXPAND1(ENGINE_DETAIL_ENUM_EXPAND1(__VA_ARGS__)))
#define ENGINE_DETAIL_ENUM_EXPAND1(...)                                                                      \
    ENGINE_DETAIL_ENUM_EXPAND0(ENGINE_DETAIL_ENUM_EXPAND0(ENGINE_DETAIL_ENUM_EXPAND0(__VA_ARGS__)))
#define ENGINE_DETAIL_ENUM_EXPAND0(...) __VA_ARGS__
#define ENGINE_DETAIL_ENUM_ENTRY(Type, value) ::engine::NameOfValue(#value, Type::value)
#define ENGINE_DETAIL_ENUM_EACH(Type, first, ...)                                                            \
    ENGINE_DETAIL_ENUM_ENTRY(Type, first)                                                                    \
    __VA_OPT__(, ENGINE_DETAIL_ENUM_AGAIN ENGINE_DETAIL_ENUM_PARENS(Type, __VA_ARGS__))
#define ENGINE_DETAIL_ENUM_AGAIN() ENGINE_DETAIL_ENUM_EACH
#define ENGINE_DETAIL_ENUM_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_ENUM_CONCAT(a, b) ENGINE_DETAIL_ENUM_CONCAT2(a, b)

// At global scope in a source file; `Type` may be qualified, the names are its own.
#define ENGINE_ENUM_NAMES(Type, ...)                                                                         \
    [[maybe_unused]] static const bool ENGINE_DETAIL_ENUM_CONCAT(s_enumNames_, __LINE__) =                   \
        ::engine::EnumNames::Register(                                                                       \
            typeid(Type), #Type, {ENGINE_DETAIL_ENUM_EXPAND(ENGINE_DETAIL_ENUM_EACH(Type, __VA_ARGS__))});
