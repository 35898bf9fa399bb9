/*
 * Turns a class's own declarations into a ClassInfo at run time. ENGINE_CLASS, ENGINE_ROOT_CLASS
 * or ENGINE_STRUCT declares StaticClass() and the kind inside the class; ENGINE_DESCRIBE defines
 * StaticClass() along with a Describe specialisation whose Fill() runs the FIELD and METHOD
 * entries. During static initialisation the source file hands the registry a function that calls
 * StaticClass(). The first call to StaticClass() builds the info through MakeClassInfo, and later
 * ones return the same object. Building a class asks for its base's info first, so a base is built
 * before a class derived from it.
 */
#pragma once

// The describing macros of the class registry and the type traits behind them.
//
//   class JQ_Foo : public JQ_SimpleComp {
//       ENGINE_CLASS(JQ_Foo, JQ_SimpleComp)
//   public:
//       ...
//   };
//   ENGINE_DESCRIBE(JQ_Foo, FIELD(m_vTarget), METHOD(OnClick), METHOD_AS(Calc, void(int)))
//
// ENGINE_DESCRIBE goes in the class's source file.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/ValueTraits.h"

namespace engine {

class Component;

// Specialised by ENGINE_DESCRIBE: fills a class's fields and methods.
template <class T> struct Describe;

template <class T> constexpr ClassInfo::Kind KindOf();

namespace detail {

// True for classes with ENGINE_CLASS, which declares Super. Root classes and plain structs declare
// none, so their chain of bases ends there.
template <class T>
concept HasSuper = requires { typename T::Super; };

// Calling the base's StaticClass() builds the base's info if it does not exist yet, and so on up
// to the root. The address stays valid because infos are not freed.
template <class T> const ClassInfo* BaseInfoOf()
{
    if constexpr (HasSuper<T>) {
        return &T::Super::StaticClass();
    } else {
        return nullptr;
    }
}

// Root comes first so that callers name both types, as in MakeInstance<Component, T>. The object
// is made as a T and only the pointer is converted, so the last owner destroys it as a T whatever
// Root is.
template <class Root, class T> std::shared_ptr<Root> MakeInstance()
{
    return std::make_shared<T>();
}

// Whether T overrides a per-frame hook of Component: the member it names is not
// Component's own. A hook that T cannot see (private in a base) counts as overridden.
#define ENGINE_DETAIL_OVERRIDES(T, hook)                                                                     \
    (!requires {                                                                                             \
        { &T::hook } -> std::same_as<void (::engine::Component::*)()>;                                       \
    })

// Must be tested with if constexpr before MakeInstance is named for T: make_shared on an abstract
// class, or on one without a public default constructor, does not compile.
template <class T> constexpr bool kCreatable = !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

// The member pointer type of a method of C with the function type F ("void(int)",
// "void(int) const"), which cannot be spelled inline as "F C::*".
template <class C, class F> using MethodPointer = F C::*;

} // namespace detail

// The registered name is the class's own, without its namespace.
std::string UnqualifiedName(const char* name);

// Runs once per class, from the initialiser of the static in StaticClass(). That static is still
// being initialised while Fill() runs, so a description must not call StaticClass() of its own
// class.
template <class T> const ClassInfo& MakeClassInfo(const char* name)
{
    // Leaked on purpose: described classes live for the whole process.
    auto* info = new ClassInfo(UnqualifiedName(name), T::kClassKind, detail::BaseInfoOf<T>());
    // An abstract component, or one that needs constructor arguments, is still described and can
    // serve as a base; it just gets no factory.
    if constexpr (T::kClassKind == ClassInfo::Kind::Component && detail::kCreatable<T>) {
        info->SetComponentFactory(&detail::MakeInstance<Component, T>);
    }
    // The mask comes from the type of each hook's member pointer. If JQ_Foo overrides only
    // OnFrame, &JQ_Foo::OnFrame is a void (JQ_Foo::*)() and sets kFrameHook, while
    // &JQ_Foo::OnLateFrame is still a void (Component::*)() and sets nothing. An override in a
    // class between Component and T counts too, as its type names that class. Records get a
    // factory instead of a mask, and structs get neither.
    if constexpr (T::kClassKind == ClassInfo::Kind::Component) {
        info->SetFrameHooks(T::EngineFrameHooks());
    } else if constexpr (T::kClassKind == ClassInfo::Kind::Record && detail::kCreatable<T>) {
        info->SetRecordFactory(&detail::MakeInstance<Record, T>);
    }
    // Filled before it is registered, so the registry receives an info that already has its
    // fields, methods, factory and hooks.
    Describe<T>::Fill(*info);
    ClassRegistry::Register(*info);
    return *info;
}

// Stores a function that turns an untyped instance pointer into the address of the member, next to
// the FieldType that describes what lies there. Self is given explicitly by FIELD and M is deduced
// from the member pointer.
template <class Self, class M> int AddField(ClassInfo& info, const char* name, M Self::* member)
{
    // The instance pointer must have been made from the root pointer of its kind: a Component* for
    // components, a Record* for records and a Self* for structs. Nothing here checks that the
    // object really is a Self.
    info.AddField(ClassInfo::Field{name, &FieldTypeOf<M>(), [member](void* instance) -> void* {
                                       Self* self = nullptr;
                                       // A void* has to be cast back to the type it was made from
                                       // before going down to Self. With several bases the root
                                       // part may not lie at the start of the object, and casting
                                       // straight to Self* would then give an address that is off
                                       // by that distance.
                                       if constexpr (Self::kClassKind == ClassInfo::Kind::Component) {
                                           self = static_cast<Self*>(static_cast<Component*>(instance));
                                       } else if constexpr (Self::kClassKind == ClassInfo::Kind::Record) {
                                           self = static_cast<Self*>(static_cast<Record*>(instance));
                                       } else {
                                           self = static_cast<Self*>(instance);
                                       }
                                       return &(self->*member);
                                   }});
    // The value carries no meaning. ENGINE_DESCRIBE joins its entries with the comma operator,
    // which runs them from left to right, so fields and methods are added in the order they are
    // written.
    return 0;
}

// Derives everything from the member pointer's type through MethodTraits: whether it returns void,
// its parameters, and how a list of Values becomes a call. The cast from Component& means that
// this compiles only when Self derives from Component, so records and structs can list fields but
// not methods.
template <class Self, class F> int AddMethod(ClassInfo& info, const char* name, F method)
{
    using Traits = MethodTraits<F>;
    ClassInfo::Method entry;
    entry.name = name;
    entry.returnsVoid = std::is_void_v<typename Traits::Result>;
    entry.parameters = Traits::Parameters();
    // The cast to Self is not checked at run time: the caller must pass a component whose class is
    // Self or derives from it. A failure is reported through the error string.
    entry.invoke = [method](Component& self, std::span<const Value> args, std::string& error) {
        return Traits::Invoke(static_cast<Self&>(self), method, args, error);
    };
    // Needs no component, so an argument list can be tested against the method before there is
    // anything to call it on.
    entry.fits = [](std::span<const Value> args) { return Traits::Fits(args); };
    info.AddMethod(std::move(entry));
    return 0;
}

} // namespace engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)

// Inside a class deriving from a described class.
#define ENGINE_CLASS(Name, BaseName)                                                                         \
public:                                                                                                      \
    using Super = BaseName;                                                                                  \
    /* Asked here, where the class sees its own and its bases' protected hooks. */                           \
    static std::uint8_t EngineFrameHooks()                                                                   \
    {                                                                                                        \
        return []<class T>(T*) -> std::uint8_t {                                                             \
            return (ENGINE_DETAIL_OVERRIDES(T, OnFixedStep) ? ::engine::ClassInfo::kFixedStepHook : 0) |     \
                   (ENGINE_DETAIL_OVERRIDES(T, OnFrame) ? ::engine::ClassInfo::kFrameHook : 0) |             \
                   (ENGINE_DETAIL_OVERRIDES(T, OnLateFrame) ? ::engine::ClassInfo::kLateFrameHook : 0);      \
        }(static_cast<Name*>(nullptr));                                                                      \
    }                                                                                                        \
    static constexpr ::engine::ClassInfo::Kind kClassKind = BaseName::kClassKind;                            \
    static const ::engine::ClassInfo& StaticClass();                                                         \
    const ::engine::ClassInfo& GetClass() const override                                                     \
    {                                                                                                        \
        return StaticClass();                                                                                \
    }                                                                                                        \
    friend struct ::engine::Describe<Name>;                                                                  \
                                                                                                             \
private:

// Inside the engine's root classes (Component, Record).
#define ENGINE_ROOT_CLASS(Name)                                                                              \
public:                                                                                                      \
    static std::uint8_t EngineFrameHooks()                                                                   \
    {                                                                                                        \
        return 0;                                                                                            \
    }                                                                                                        \
    static constexpr ::engine::ClassInfo::Kind kClassKind = ::engine::ClassInfo::Kind::Name;                 \
    static const ::engine::ClassInfo& StaticClass();                                                         \
    virtual const ::engine::ClassInfo& GetClass() const                                                      \
    {                                                                                                        \
        return StaticClass();                                                                                \
    }                                                                                                        \
    friend struct ::engine::Describe<Name>;                                                                  \
                                                                                                             \
private:

// Inside a plain struct that templates fill as a nested value (a timer, a setup).
#define ENGINE_STRUCT(Name)                                                                                  \
public:                                                                                                      \
    static constexpr ::engine::ClassInfo::Kind kClassKind = ::engine::ClassInfo::Kind::Struct;               \
    static const ::engine::ClassInfo& StaticClass();                                                         \
    friend struct ::engine::Describe<Name>;

// In the class's source file, at global scope; `Name` may be qualified.
#define ENGINE_DESCRIBE(Name, ...)                                                                           \
    template <> struct ::engine::Describe<Name> {                                                            \
        using Self = Name;                                                                                   \
        static void Fill([[maybe_unused]] ::engine::ClassInfo& info)                                         \
        {                                                                                                    \
            __VA_OPT__((__VA_ARGS__);)                                                                       \
        }                                                                                                    \
    };                                                                                                       \
    const ::engine::ClassInfo& Name::StaticClass()                                                           \
    {                                                                                                        \
        static const ::engine::ClassInfo& info = ::engine::MakeClassInfo<Name>(#Name);                       \
        return info;                                                                                         \
    }                                                                                                        \
    [[maybe_unused]] static const bool ENGINE_DETAIL_CONCAT(s_describe_, __LINE__) =                         \
        ::engine::ClassRegistry::AddDescriber([] { (void)Name::StaticClass(); });

// Usable only inside ENGINE_DESCRIBE, whose Fill() supplies Self and info. Private members can be
// named because Describe is a friend of the class. The name is registered exactly as written, so
// renaming the member changes the name that lookups must use.
#define FIELD(member) ::engine::AddField<Self>(info, #member, &Self::member)
// The method must not be overloaded, as &Self::method would then not say which one is meant;
// METHOD_AS is for those.
#define METHOD(method) ::engine::AddMethod<Self>(info, #method, &Self::method)
// The cast picks the overload: METHOD_AS(Calc, void(int)) selects the Calc whose pointer type is
// void (Self::*)(int). A const method needs the const in its signature, as in void(int) const. All
// overloads registered this way share one name.
#define METHOD_AS(method, Signature)                                                                         \
    ::engine::AddMethod<Self>(info, #method,                                                                 \
                              static_cast<::engine::detail::MethodPointer<Self, Signature>>(&Self::method))
