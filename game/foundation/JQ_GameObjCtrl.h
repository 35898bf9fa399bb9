#pragma once

#include "game/foundation/JQ_Components.h"

// Lets buttons, animation events, tweens and timers act on their own object by name.
class JQ_GameObjCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GameObjCtrl, JQ_SimpleComp)
public:
    virtual void EnableObject(bool bEnable);
    void Enable();
    void Disable();
    void Destroy();
    void ResetTransform();
};
