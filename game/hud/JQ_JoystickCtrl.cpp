#include "game/hud/JQ_JoystickCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_JoystickCtrl)

void JQ_JoystickCtrl::ResetStickFixed(bool bFixed)
{
    NotBuilt();
}

void JQ_JoystickCtrl::EnableJoystickCtrl(bool bEnable)
{
    NotBuilt();
}

void JQ_JoystickCtrl::ResetVisible(bool bVisible)
{
    NotBuilt();
}

void JQ_JoystickCtrl::ReleaseALL()
{
    NotBuilt();
}

void JQ_JoystickCtrl::ReleaseDIR()
{
    NotBuilt();
}

void JQ_JoystickCtrl::OnLateUPDATE()
{
    NotBuilt();
}

void JQ_JoystickCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
}

void JQ_JoystickCtrl::ResetTouched(const std::string& strKey)
{
    NotBuilt();
}

bool JQ_JoystickCtrl::GetTouched(const std::string& strKey)
{
    NotBuilt();
    return false;
}

void JQ_JoystickCtrl::ResetSKILL(int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
}

void JQ_JoystickCtrl::ResetPad(JQ_TutorialStageType eTYPE, int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
}
