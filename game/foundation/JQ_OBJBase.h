#pragma once

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

using engine::Callback;
using engine::Ref;
using engine::Shared;
using engine::Value;

class JQ_TriggerCtrl;

// Base of every component of the game: named-method callbacks, and the small toolkit
// that screens, popups, effects and units share.
class JQ_OBJBase : public engine::Component {
    ENGINE_CLASS(JQ_OBJBase, engine::Component)
public:
    // A callback to strMethod on vTarget; none when the target is missing. With values,
    // the method is bound at once and slot i gets vPARAMs[i]; the rest stay empty.
    virtual Shared<Callback> CreateEventDelegate(Ref<engine::Component> vTarget, const std::string& strMethod,
                                                 std::vector<Value> vPARAMs = {});
    // Whether the callback ends by destroying vTarget: its target sits on vTarget, is
    // exactly a JQ_GameObjCtrl, and its method is "Destroy".
    virtual bool IsDestroyMethod(const Shared<Callback>& vDelegate, const Ref<engine::Object>& vTarget);

    // Runs one callback now; a missing one does nothing.
    void ExecDelegate(const Shared<Callback>& vDelegate);
    // Runs each callback of the list in order; a missing list or entry is skipped, and a
    // callback that destroys objects does not stop the ones after it.
    void ExecDelegates(const std::vector<Shared<Callback>>& vDelegates);

    // The component of kind T on this object, added when there is none.
    template <class T> Ref<T> InitCtrl() { return GetObject()->GetOrAddComponent<T>(); }
    // Enables or disables every component of kind T on this object (children not included).
    template <class T> void ActivateComponents(bool bActivate)
    {
        for (auto& vComponent : GetObject()->GetComponents<T>()) {
            vComponent->SetEnabled(bActivate);
        }
    }

    // The transform effects dock to; units replace it.
    virtual Ref<engine::Object> GetDockingPoint(int iDockingPoint);

    const Ref<JQ_TriggerCtrl>& a_vTriggerCtrl() const { return m_vTriggerCtrl; }

protected:
    Ref<JQ_TriggerCtrl> m_vTriggerCtrl;
};
