#pragma once

#include "game/ui/JQ_UIBaseEx.h"

class JQ_AnimatableUnit;
class JQ_CharacterCtrl;
class JQ_JoystickCtrl;

// The screen base of a networked scene.
class JQ_UIBaseMMO : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_UIBaseMMO, JQ_UIBaseEx)
public:
    Ref<JQ_JoystickCtrl> a_vJoystickCtrl() const;
    // The player's own unit in the scene.
    Ref<JQ_CharacterCtrl> a_vMainChar() const;
    // Walks the player's own unit to the goal.
    virtual void MoveMAIN(Ref<JQ_AnimatableUnit> vGOAL);
    // Shows the player's guild on the main character again (called by name after a
    // guild load).
    virtual void ResetGuildInfo();
};
