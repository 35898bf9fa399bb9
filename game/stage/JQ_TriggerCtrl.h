#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_TriggerData;

// Runs the stage's triggers and actions on its host object.
class JQ_TriggerCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TriggerCtrl, JQ_Component)
public:
    void a_vHost(Ref<JQ_OBJBase> vHost);
    void Invoke(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap);
    void ClearAction();
    void ClearTrigger();
    void ResetAction(int iID);
    void ResetTrigger(int iID);
};
