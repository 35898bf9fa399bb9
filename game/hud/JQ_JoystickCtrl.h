#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/widgets/TouchHandler.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class TouchCollider;
} // namespace engine

class JQ_CharSkillBase;
class JQ_JoyButtonCtrl;
class JQ_UIBaseEx;
class JQ_UnitBase;

enum class JQ_TutorialStageType : std::uint8_t;

// The on-screen movement stick and the holder of the screen's action buttons. It turns
// touches on its area and the direction keys into a direction sector and a facing step;
// it moves nothing itself: the network stick reads it every frame.
class JQ_JoystickCtrl : public JQ_SimpleComp, public engine::TouchHandler {
    ENGINE_CLASS(JQ_JoystickCtrl, JQ_SimpleComp)
public:
    void OnPress(bool bPressed) override;
    void OnDrag(glm::vec2 vDelta) override;

    virtual void InitJoystick(bool isFixedStick);
    // Fixes the stick at its default position, or lets it float under the finger.
    virtual void ResetStickFixed(bool isFixed);
    virtual void InitButton();
    // One position from the touch (bJoystick) or from the key axes.
    virtual void UpdateDIR(glm::vec2 vLocalPOS, bool bJoystick);
    virtual float GetAxis(bool bVertical);
    virtual glm::vec2 CalcLocalPOSFromAxis();
    // The sector of a direction; -1 for none.
    virtual int CalcDIR(glm::vec2 vDIR);
    // The sector of an angle in degrees, 0 straight up, counted clockwise.
    virtual int CalcDIR(float fAngle);
    virtual Ref<JQ_JoyButtonCtrl> GetButtonCtrl(const std::string& strKeyName);
    virtual void EnableJoystickCtrl(bool bEnable);
    virtual void ResetVisible(bool bVisible);
    virtual void ReleaseALL();
    virtual void ReleaseDIR();
    virtual void OnLateUPDATE();
    virtual void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT);
    // Asks the button with that key name to clear its touched flag.
    virtual void ResetTouched(const std::string& strKey);
    virtual void ResetClicked(const std::string& strKey);
    // The button with that key name was touched; false when no button has it.
    virtual bool GetTouched(const std::string& strKey);
    virtual bool GetPressed(const std::string& strKey);
    virtual void ResetSKILL(int eIndex, Shared<JQ_CharSkillBase> vSKILL);
    // Shows the stick's tutorial effect.
    void MoveHand();
    void ResetPad(JQ_TutorialStageType eTYPE, int eIndex, Shared<JQ_CharSkillBase> vSKILL);

    // Whether the direction keys and the buttons' keys are read, for every stick.
    static bool a_bEnableKeyINPUT() { return m_bEnableKeyINPUT; }
    static void a_bEnableKeyINPUT(bool bEnable) { m_bEnableKeyINPUT = bEnable; }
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
    const Ref<engine::Object>& a_vButtonBase() const { return m_vButtonBase; }
    glm::vec2 a_vLocalPOS() const { return m_vLocalPOS; }
    bool a_bFixedType() const { return m_bFixedType; }

protected:
    static constexpr int kDirectionNone = -1;

    void OnCreate() override;
    void OnDisable() override;

    int m_iLocalDIR = 0;
    int m_iJoystickDIR = kDirectionNone;
    int m_iKeyDIR = kDirectionNone;

private:
    std::vector<Ref<JQ_JoyButtonCtrl>> m_vButton;
    Ref<engine::TouchCollider> m_vCollider;
    Ref<engine::Object> m_vButtonBase;
    Ref<engine::Object> m_vJoystick;
    Ref<engine::Object> m_vHead;
    float m_fSensitivity = 5.0f;
    float m_fBound = 25.0f;
    int m_iDirectionCount = 16;
    std::vector<Ref<engine::Object>> m_vJoyPads;
    Ref<engine::Object> m_vJoystickFX;
    glm::vec3 m_vStickDefaultPos{0.0f};
    static inline bool m_bEnableKeyINPUT = true;
    engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>> m_dicButton;
    glm::vec2 m_vLocalPOS{0.0f};
    bool m_bFixedType = false;
    static constexpr int m_iDirectionNone = kDirectionNone;
};
