/*
 * Runs a method by name on a weakly held component, using values stored in slots. Binding is lazy:
 * the first call that needs the method looks it up among the target class's described methods and
 * keeps the result until the target is replaced. The slots present at that moment steer the choice
 * of overload, so they are filled before binding.
 */
#include "engine/scene/Callback.h"

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

Callback::Callback(Ref<Component> target, std::string method)
    : m_target(std::move(target)), m_method(std::move(method))
{
}

Shared<Callback> Callback::Make(Ref<Component> target, std::string method, std::vector<Value> arguments)
{
    if (!target) {
        return nullptr;
    }
    auto callback = Shared<Callback>::Make(std::move(target), std::move(method));
    if (!arguments.empty()) {
        callback->m_slots = std::move(arguments);
        if (!callback->Bind()) {
            return callback;
        }
    }
    return callback;
}

// The slots survive the change, so the next bind needs a method with room for them: three slots
// left from the old target rule out a method with two parameters.
void Callback::SetTarget(Ref<Component> target)
{
    m_target = std::move(target);
    m_bound = nullptr;
    m_bindFailed = false;
}

bool Callback::Bind()
{
    if (m_bound) {
        return true;
    }
    if (m_bindFailed) {
        return false;
    }
    auto target = m_target.TryLock();
    // A missing target is not recorded as a failed bind, so nothing is logged and a later call
    // tries again.
    if (!target) {
        return false;
    }
    const auto& type = target->GetClass();
    const auto candidates = type.FindMethods(m_method);
    bool sawValueReturning = false;
    const ClassInfo::Method* roomy = nullptr;
    for (const auto* method : candidates) {
        if (!method->returnsVoid) {
            sawValueReturning = true;
            continue;
        }
        // With two slots set, an overload taking one parameter is passed over, while one taking
        // three stays eligible.
        if (method->parameters.size() < m_slots.size()) {
            continue;
        }
        if (method->fits(m_slots)) {
            m_bound = method;
            break;
        }
        roomy = roomy ? roomy : method;
    }
    // Binding goes by name: when no overload takes the values as they are now, the
    // first with room for them is bound, and a mismatch that remains when it runs is
    // logged and skips that call (a holder may still replace the slot).
    if (!m_bound) {
        m_bound = roomy;
    }
    if (!m_bound) {
        // Later calls return early on this flag, which keeps the error from repeating at each
        // Invoke until SetTarget clears it.
        m_bindFailed = true;
        if (sawValueReturning) {
            Log::Error(type.Name(), fmt::format("'{}' must have a 'void' return type.", m_method));
        } else if (!candidates.empty()) {
            Log::Error(type.Name(),
                       fmt::format("no overload of '{}' takes these {} values", m_method, m_slots.size()));
        } else {
            Log::Error(type.Name(), fmt::format("Could not find method '{}' on {}", m_method, type.Name()));
        }
        return false;
    }
    // This can only grow the list, as methods with fewer parameters were skipped: one slot and
    // three parameters leave two empty slots at the end.
    m_slots.resize(m_bound->parameters.size());
    return true;
}

int Callback::SlotCount()
{
    Bind();
    return static_cast<int>(m_slots.size());
}

const Value& Callback::Slot(int index) const
{
    // Static, because the returned reference must outlive the call.
    static const Value empty;
    if (index < 0 || static_cast<std::size_t>(index) >= m_slots.size()) {
        return empty;
    }
    return m_slots[static_cast<std::size_t>(index)];
}

void Callback::SetSlot(int index, Value value)
{
    if (index < 0) {
        return;
    }
    const auto place = static_cast<std::size_t>(index);
    if (m_bound && place >= m_bound->parameters.size()) {
        Log::Error("Callback", fmt::format("'{}' has no parameter {}", m_method, index));
        return;
    }
    // Before binding, any index extends the list: setting slot 2 first makes three slots.
    if (place >= m_slots.size()) {
        m_slots.resize(place + 1);
    }
    m_slots[place] = std::move(value);
}

void Callback::Invoke()
{
    auto target = m_target.TryLock();
    if (!target || target->IsDestroyed() || !Bind()) {
        return;
    }
    // The call may replace this callback's slots; it runs on a copy of them.
    const auto slots = m_slots;
    // Kept in a local because the called method may use SetTarget, which clears m_bound.
    const auto* method = m_bound;
    std::string error;
    // Starts true so that a call that fails inside the guard is not also reported as a mismatch.
    bool fitted = true;
    RunGuarded(target->GetClass().Name(), m_method, [&] { fitted = method->invoke(*target, slots, error); });
    if (!fitted) {
        Log::Error(target->GetClass().Name(), fmt::format("{} not called: {}", m_method, error));
    }
}

void Callback::InvokeAll(const std::vector<Shared<Callback>>& callbacks)
{
    const auto snapshot = callbacks;
    for (const auto& callback : snapshot) {
        // Make returns null for a missing target, so lists may hold empty entries.
        if (callback) {
            callback->Invoke();
        }
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::Callback)
ENGINE_DESCRIBE(engine::Record)
