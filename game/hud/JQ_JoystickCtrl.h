#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

class JQ_CharSkillBase;
class JQ_UIBaseEx;
class JQ_UnitBase;

enum class JQ_TutorialStageType : std::uint8_t;

// The on-screen stick.
class JQ_JoystickCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_JoystickCtrl, JQ_SimpleComp)
public:
    // Fixes or frees the stick.
    void ResetStickFixed(bool bFixed);

    virtual void EnableJoystickCtrl(bool bEnable);
    virtual void ResetVisible(bool bVisible);
    virtual void ReleaseALL();
    virtual void ReleaseDIR();
    virtual void OnLateUPDATE();
    virtual void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT);
    // Asks the button with that key name to clear its touched flag.
    virtual void ResetTouched(const std::string& strKey);
    // The button with that key name was touched; false when no button has it.
    virtual bool GetTouched(const std::string& strKey);
    virtual void ResetSKILL(int eIndex, Shared<JQ_CharSkillBase> vSKILL);
    void ResetPad(JQ_TutorialStageType eTYPE, int eIndex, Shared<JQ_CharSkillBase> vSKILL);

    // The facing step relative to the camera; a write counts only while no direction is
    // held.
    int a_iLocalDIR() const { return m_iLocalDIR; }
    void a_iLocalDIR(int iLocalDIR)
    {
        if (m_iJoystickDIR == kDirectionNone && m_iKeyDIR == kDirectionNone) {
            m_iLocalDIR = iLocalDIR;
        }
    }
    // The step the stick is pushed to, -1 when released.
    int a_iJoystickDIR() const { return m_iJoystickDIR; }
    // The step the direction keys give, -1 when none.
    int a_iKeyDIR() const { return m_iKeyDIR; }
    // The stick's direction, else the keys'.
    int a_iDIR() const { return m_iJoystickDIR != kDirectionNone ? m_iJoystickDIR : m_iKeyDIR; }

protected:
    static constexpr int kDirectionNone = -1;

    int m_iLocalDIR = 0;
    int m_iJoystickDIR = kDirectionNone;
    int m_iKeyDIR = kDirectionNone;
};
