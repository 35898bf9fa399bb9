#include "engine/device/NamedAnswer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

bool SendNamedAnswer(std::string_view source, const Ref<Object>& target, std::string_view method,
                     std::vector<Value> arguments)
{
    auto object = target.TryLock();
    if (!object || object->IsDestroyed()) {
        Log::Warning(source, "no listener for " + std::string(method));
        return false;
    }
    bool taken = false;
    for (const auto& component : object->AllComponents()) {
        auto live = component.TryLock();
        if (!live || live->IsDestroyed()) {
            continue;
        }
        bool fits = false;
        for (const auto* candidate : live->GetClass().FindMethods(method)) {
            fits = fits || candidate->fits(arguments);
        }
        if (!fits) {
            continue;
        }
        auto callback = Callback::Make(component, std::string(method), arguments);
        if (callback) {
            callback->Invoke();
            taken = true;
        }
    }
    if (!taken) {
        Log::Warning(source, object->Name() + " has no method " + std::string(method));
    }
    return taken;
}

} // namespace engine
