/*
 * Puts the class name of the sender in front of each message and passes both to the engine's log.
 * Callers may give an object, a raw pointer or a handle: the GetTypeString overloads reduce these
 * step by step to a raw pointer, and the pointer form then chooses between the engine's class
 * description and C++ type information.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Record.h"

// The game's logging front: each line names the class of the object it comes from.
class JQ_Log {
public:
    template <class T> static void Trace(const T& vObject, std::string_view strMessage)
    {
        engine::Log::Trace(GetTypeString(vObject), strMessage);
    }
    template <class T> static void Warning(const T& vObject, std::string_view strMessage)
    {
        engine::Log::Warning(GetTypeString(vObject), strMessage);
    }
    template <class T> static void Error(const T& vObject, std::string_view strMessage)
    {
        engine::Log::Error(GetTypeString(vObject), strMessage);
    }

    // The class name of the object (of the type itself when given a class description);
    // "Unknown class" for a missing object.
    static std::string GetTypeString(const engine::ClassInfo& vType) { return vType.Name(); }
    static std::string GetTypeString(const engine::Component* vObject);
    static std::string GetTypeString(const engine::Record* vObject);
    static std::string GetTypeString(std::nullptr_t) { return m_strUnknown; }
    template <class T> static std::string GetTypeString(const engine::Ref<T>& vObject)
    {
        // A handle whose object is gone locks to null and is logged as "Unknown class". The locked
        // result lives until the call returns, so the pointer can be used inside it.
        return GetTypeString(vObject.TryLock().get());
    }
    template <class T> static std::string GetTypeString(const engine::Shared<T>& vObject)
    {
        return GetTypeString(vObject.Get());
    }
    template <class T> static std::string GetTypeString(const std::shared_ptr<T>& vObject)
    {
        return GetTypeString(vObject.get());
    }
    template <class T> static std::string GetTypeString(const T* vObject)
    {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            // The cast selects the non-template overload. Passing the derived pointer as it is
            // would match this template again and recurse without end.
            return GetTypeString(static_cast<const engine::Component*>(vObject));
        } else if constexpr (std::is_base_of_v<engine::Record, T>) {
            return GetTypeString(static_cast<const engine::Record*>(vObject));
        } else {
            // The null test must come first, because typeid on a dereferenced null pointer to a
            // polymorphic type throws. For such types the name is that of the actual object, not
            // of T.
            return vObject ? TypeName(typeid(*vObject)) : m_strUnknown;
        }
    }
    // The constraint keeps pointers out: a non-const pointer, such as the "this" that JQ_LoadUI
    // passes to Warning, would match this form better than the pointer form and be named as a
    // pointer type.
    template <class T>
        requires(!std::is_pointer_v<T>)
    static std::string GetTypeString(const T& vObject)
    {
        return GetTypeString(&vObject);
    }

private:
    static constexpr const char* m_strUnknown = "Unknown class";
    static std::string TypeName(const std::type_info& vType);
};
