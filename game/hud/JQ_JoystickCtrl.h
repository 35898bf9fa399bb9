#pragma once

#include "game/foundation/JQ_Components.h"

// The on-screen stick.
class JQ_JoystickCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_JoystickCtrl, JQ_SimpleComp)
public:
    // Fixes or frees the stick.
    void ResetStickFixed(bool bFixed);
};
