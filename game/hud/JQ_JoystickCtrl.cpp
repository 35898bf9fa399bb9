#include "game/hud/JQ_JoystickCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/TouchCollider.h"
#include "game/hud/JQ_JoyButtonCtrl.h"

ENGINE_DESCRIBE(JQ_JoystickCtrl, FIELD(m_vButton), FIELD(m_vCollider), FIELD(m_vButtonBase),
                FIELD(m_vJoystick), FIELD(m_vHead), FIELD(m_fSensitivity), FIELD(m_fBound),
                FIELD(m_iDirectionCount), FIELD(m_vJoyPads), FIELD(m_vJoystickFX), FIELD(m_vStickDefaultPos))

void JQ_JoystickCtrl::OnPress(bool bPressed)
{
    NotBuilt();
}

void JQ_JoystickCtrl::OnDrag(glm::vec2 vDelta)
{
    NotBuilt();
}

void JQ_JoystickCtrl::InitJoystick(bool isFixedStick)
{
    NotBuilt();
}

void JQ_JoystickCtrl::ResetStickFixed(bool isFixed)
{
    NotBuilt();
}

void JQ_JoystickCtrl::InitButton()
{
    NotBuilt();
}

void JQ_JoystickCtrl::UpdateDIR(glm::vec2 vLocalPOS, bool bJoystick)
{
    NotBuilt();
}

float JQ_JoystickCtrl::GetAxis(bool bVertical)
{
    NotBuilt();
    return 0;
}

glm::vec2 JQ_JoystickCtrl::CalcLocalPOSFromAxis()
{
    NotBuilt();
    return {};
}

int JQ_JoystickCtrl::CalcDIR(glm::vec2 vDIR)
{
    NotBuilt();
    return 0;
}

int JQ_JoystickCtrl::CalcDIR(float fAngle)
{
    NotBuilt();
    return 0;
}

Ref<JQ_JoyButtonCtrl> JQ_JoystickCtrl::GetButtonCtrl(const std::string& strKeyName)
{
    NotBuilt();
    return nullptr;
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

void JQ_JoystickCtrl::ResetClicked(const std::string& strKey)
{
    NotBuilt();
}

bool JQ_JoystickCtrl::GetTouched(const std::string& strKey)
{
    NotBuilt();
    return false;
}

bool JQ_JoystickCtrl::GetPressed(const std::string& strKey)
{
    NotBuilt();
    return false;
}

void JQ_JoystickCtrl::ResetSKILL(int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
}

void JQ_JoystickCtrl::MoveHand()
{
    NotBuilt();
}

void JQ_JoystickCtrl::ResetPad(JQ_TutorialStageType eTYPE, int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
}

void JQ_JoystickCtrl::OnCreate()
{
    NotBuilt();
}

void JQ_JoystickCtrl::OnDisable()
{
    NotBuilt();
}
