#include "game/hud/JQ_JoyButtonCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_JoyButtonCtrl)

void JQ_JoyButtonCtrl::UpdateKEY()
{
    NotBuilt();
}

bool JQ_JoyButtonCtrl::GetButton()
{
    NotBuilt();
    return false;
}

void JQ_JoyButtonCtrl::OnPress(bool bPressed)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::OnClick()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::Reset()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ResetEnableIMG(bool bEnable)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ResetEnableCtrl(bool bEnable)
{
    NotBuilt();
}

bool JQ_JoyButtonCtrl::CanEnable()
{
    NotBuilt();
    return false;
}

void JQ_JoyButtonCtrl::OnLateUPDATE()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
}

std::string JQ_JoyButtonCtrl::GetKeyName()
{
    NotBuilt();
    return {};
}

void JQ_JoyButtonCtrl::ResetSKILL(Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::EnableCtrl(bool bEnable)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ReleasePRESS()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ReleaseKEY()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ResetTouched()
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::ResetClicked()
{
    NotBuilt();
}

bool JQ_JoyButtonCtrl::GetPressed()
{
    NotBuilt();
    return false;
}

bool JQ_JoyButtonCtrl::GetTouched()
{
    NotBuilt();
    return false;
}

bool JQ_JoyButtonCtrl::GetClicked()
{
    NotBuilt();
    return false;
}

Ref<JQ_GaugeCtrl> JQ_JoyButtonCtrl::GetOverforceGauge(JQ_OverforceType eTYPE)
{
    NotBuilt();
    return nullptr;
}

void JQ_JoyButtonCtrl::CanUseSkill(Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::a_bLockSlot(bool bLock)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::a_bTutorialFX(bool bShow)
{
    NotBuilt();
}

void JQ_JoyButtonCtrl::a_bLockSkilll(bool bLock)
{
    NotBuilt();
}
