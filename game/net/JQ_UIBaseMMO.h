#pragma once

#include "game/ui/JQ_UIBaseEx.h"

class JQ_JoystickCtrl;

// The screen base of a networked scene.
class JQ_UIBaseMMO : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_UIBaseMMO, JQ_UIBaseEx)
public:
    Ref<JQ_JoystickCtrl> a_vJoystickCtrl() const;
};
