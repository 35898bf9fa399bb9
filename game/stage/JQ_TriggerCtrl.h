#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_TriggerData;
class CC_ACTION;
class CC_TRIGGER;
class JQ_UnitBase;
class CC_ENTER;

// Runs the stage's triggers and actions on its host object.
class JQ_TriggerCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TriggerCtrl, JQ_Component)
public:
    void a_vHost(Ref<JQ_OBJBase> vHost);
    void Invoke(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap);
    // A peer's trigger counts or action start applied here; a deletion removes the entry.
    virtual void OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, int iTriggerID);
    virtual void OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, int iActionID, bool bDoAction);
    void ClearAction();
    void ClearTrigger();
    void ResetAction(int iID);
    void ResetTrigger(int iID);
    // A character's entry: its unit snapshot with its live triggers and running actions.
    virtual Shared<CC_ENTER> ToCC_ENTER(Ref<JQ_UnitBase> vUNIT);
};
