/*
 * Supplies the button with the dodge delay as its total time and the unit's dodge time as its
 * current cool-down.
 */
#include "game/hud/JQ_DodgeButtonCtrl.h"

#include "game/foundation/JQ_Constant.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_DodgeButtonCtrl)

void JQ_DodgeButtonCtrl::OnCreate()
{
    JQ_JoyButtonCtrl::OnCreate();
    m_fTotalTIME = JQ_Constant::a_fDodgeDelay();
    ResetEnableIMG(true);
}

void JQ_DodgeButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    if (vUNIT) {
        // Set before the base update so that it works with this frame's value; without a unit the
        // last value stays.
        m_fCoolTIME = vUNIT->a_fDodgeTime();
    }
    JQ_JoyButtonCtrl::OnUPDATE(vHostUI, vUNIT);
}
