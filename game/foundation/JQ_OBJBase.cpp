#include "game/foundation/JQ_OBJBase.h"

#include "game/foundation/JQ_GameObjCtrl.h"

Shared<Callback> JQ_OBJBase::CreateEventDelegate(Ref<engine::Component> vTarget, const std::string& strMethod,
                                                 std::vector<Value> vPARAMs)
{
    return Callback::Make(std::move(vTarget), strMethod, std::move(vPARAMs));
}

bool JQ_OBJBase::IsDestroyMethod(const Shared<Callback>& vDelegate, const Ref<engine::Object>& vTarget)
{
    if (!vDelegate || vDelegate->Method().empty()) {
        return false;
    }
    auto vComponent = vDelegate->Target().TryLock();
    auto vObject = vTarget.TryLock();
    if (!vComponent || !vObject || vComponent->GetObject().TryLock() != vObject) {
        return false;
    }
    return &vComponent->GetClass() == &JQ_GameObjCtrl::StaticClass() && vDelegate->Method() == "Destroy";
}

void JQ_OBJBase::ExecDelegate(const Shared<Callback>& vDelegate)
{
    if (vDelegate) {
        vDelegate->Invoke();
    }
}

void JQ_OBJBase::ExecDelegates(const std::vector<Shared<Callback>>& vDelegates)
{
    Callback::InvokeAll(vDelegates);
}

Ref<engine::Object> JQ_OBJBase::GetDockingPoint(int iDockingPoint)
{
    return GetObject();
}

ENGINE_DESCRIBE(JQ_OBJBase)
