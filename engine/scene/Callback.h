#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Record.h"
#include "engine/scene/Value.h"

namespace engine {

class Component;

// A named-method callback: a weak target, a method name, and one changeable slot per
// parameter. Shared and inspectable: holders read and replace slots, read the method
// name and the target's class, and may run it several times or after the target died.
class Callback : public Record {
    ENGINE_CLASS(Callback, Record)
public:
    Callback() = default;
    Callback(Ref<Component> target, std::string method);

    // None when the target is missing. With arguments, the method is bound at once and
    // slot i gets arguments[i]; slots not given stay empty.
    static Shared<Callback> Make(Ref<Component> target, std::string method,
                                 std::vector<Value> arguments = {});

    const Ref<Component>& Target() const { return m_target; }
    void SetTarget(Ref<Component> target);
    const std::string& Method() const { return m_method; }

    // Binds on first use: through the target's class, then its bases; refuses methods
    // that return a value. A failure is logged once and leaves the callback unbound.
    bool Bind();
    bool IsBound() const { return m_bound != nullptr; }

    // One slot per parameter of the method: reading the count binds the callback. While
    // it cannot bind (its target is gone), as many as were set.
    int SlotCount();
    const Value& Slot(int index) const;
    void SetSlot(int index, Value value);
    const std::vector<Value>& Slots() const { return m_slots; }

    // Runs the method at once with the slots in order. Does nothing when the target is
    // gone or the method cannot be bound; a slot that does not fit logs and skips the
    // call. Failures inside the method are caught and logged here.
    void Invoke();

    // Runs each callback of a list in order. The list is walked as a copy, so callbacks
    // that change it or destroy objects do not stop the ones after them.
    static void InvokeAll(const std::vector<Shared<Callback>>& callbacks);

private:
    Ref<Component> m_target;
    std::string m_method;
    std::vector<Value> m_slots;
    const ClassInfo::Method* m_bound = nullptr;
    bool m_bindFailed = false;
};

} // namespace engine

// A callback to a method that the compiler checks exists: ENGINE_CALLBACK(this, JQ_Foo, OnDone).
#define ENGINE_CALLBACK(target, Class, Method, ...)                                                          \
    (static_cast<void>(&Class::Method),                                                                      \
     ::engine::Callback::Make((target), #Method __VA_OPT__(, {__VA_ARGS__})))
