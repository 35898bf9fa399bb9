/*
 * Delivers touch notifications to the components of an object. The Send functions each wrap one
 * handler call in a lambda and pass it to Notify(), which runs it synchronously on the object's
 * components that are enabled and implement TouchHandler.
 */
#include "engine/widgets/TouchHandler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

// Calls `event` on every enabled handler of the object; a failure is logged with the
// handler's class and the frame goes on.
template <class Event> void Notify(const Ref<Object>& target, const char* name, Event event)
{
    // An object that is gone or destroyed is skipped silently, so senders need not check first.
    auto object = target.TryLock();
    if (!object || object->IsDestroyed()) {
        return;
    }
    for (const auto& component : object->AllComponents()) {
        auto live = component.TryLock();
        // Checked for each component in turn, because an earlier handler may have destroyed or
        // disabled a later one.
        if (!live || live->IsDestroyed() || !live->IsEnabled()) {
            continue;
        }
        // TouchHandler is not derived from Component, so this is a cast across bases; it gives
        // null for components that do not implement it.
        auto* handler = dynamic_cast<TouchHandler*>(live.get());
        if (!handler) {
            continue;
        }
        // The try block sits inside the loop so that one throwing handler does not keep the others
        // from being called.
        try {
            event(*handler);
        } catch (const std::exception& error) {
            Log::Error("Widgets", live->GetClass().Name() + "::" + name + ": " + error.what());
        }
    }
}

} // namespace

void SendPress(const Ref<Object>& target, bool pressed)
{
    Notify(target, "OnPress", [pressed](TouchHandler& handler) { handler.OnPress(pressed); });
}

void SendClick(const Ref<Object>& target)
{
    Notify(target, "OnClick", [](TouchHandler& handler) { handler.OnClick(); });
}

void SendDrag(const Ref<Object>& target, glm::vec2 delta)
{
    Notify(target, "OnDrag", [delta](TouchHandler& handler) { handler.OnDrag(delta); });
}

void SendDragStart(const Ref<Object>& target)
{
    Notify(target, "OnDragStart", [](TouchHandler& handler) { handler.OnDragStart(); });
}

void SendDragEnd(const Ref<Object>& target)
{
    Notify(target, "OnDragEnd", [](TouchHandler& handler) { handler.OnDragEnd(); });
}

void SendHover(const Ref<Object>& target, bool over)
{
    Notify(target, "OnHover", [over](TouchHandler& handler) { handler.OnHover(over); });
}

} // namespace engine
