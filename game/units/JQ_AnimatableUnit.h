#pragma once

#include "game/units/JQ_UnitBase.h"

class JQ_CutsceneCtrl;

class JQ_Netstick;
class JQ_UIBaseMMO;
class CC_JOYCMD;

// A unit with animation states.
class JQ_AnimatableUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_AnimatableUnit, JQ_UnitBase)
public:
    void RunTO(Ref<JQ_AnimatableUnit> vGOAL);
    // Both the active and the queued animation state allow control.
    bool CanControl();
    // Takes the stick as its own, facing as the unit faces.
    void ResetNetstick(Shared<JQ_Netstick> vNetstick);
    Shared<JQ_Netstick> a_vNetstick() const;
    // A peer's stick command for this unit: its position, then its stick.
    void OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG);
    bool a_bIsAutoUNIT() const;
    void a_bIsAutoUNIT(bool bIsAutoUNIT);
    void ResetAnimation(int iAnimState, int iBlend);
    Ref<JQ_CutsceneCtrl> a_vCutsceneCtrl() const;
};
