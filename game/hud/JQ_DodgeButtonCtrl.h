#pragma once

#include "game/hud/JQ_JoyButtonCtrl.h"

// The dodge button: its cool-down is the unit's time until the next dodge.
class JQ_DodgeButtonCtrl : public JQ_JoyButtonCtrl {
    ENGINE_CLASS(JQ_DodgeButtonCtrl, JQ_JoyButtonCtrl)
public:
    void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT) override;

protected:
    void OnCreate() override;
};
