#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TouchHandler.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_CharSkillBase;
class JQ_GaugeCtrl;
class JQ_UIBaseEx;
class JQ_UnitBase;

enum class JQ_OverforceType : std::uint8_t;

// An action button of the stick. Touches, and the input's virtual button of the same
// name, become three flags the network stick reads each frame: touched, clicked and
// held. The button also shows whether it can be used: dimmed during a special skill, a
// cool-down gauge with a seconds counter, and the overforce charge.
class JQ_JoyButtonCtrl : public JQ_SimpleComp, public engine::TouchHandler {
    ENGINE_CLASS(JQ_JoyButtonCtrl, JQ_SimpleComp)
public:
    // Delivers the key's press and click as touch notifications.
    virtual void UpdateKEY();
    // The virtual button of the key name is held.
    virtual bool GetButton();
    void OnPress(bool bPressed) override;
    void OnClick() override;
    // Ages the touched and clicked flags; late in every frame.
    virtual void Reset();
    virtual void ResetEnableIMG(bool bEnable);
    virtual void ResetEnableCtrl(bool bEnable);
    virtual bool CanEnable();
    virtual void OnLateUPDATE();
    virtual void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT);
    virtual std::string GetKeyName();
    virtual void ResetSKILL(Shared<JQ_CharSkillBase> vSKILL);
    virtual void EnableCtrl(bool bEnable);
    virtual void ReleasePRESS();
    virtual void ReleaseKEY();
    virtual void ResetTouched();
    virtual void ResetClicked();
    virtual bool GetPressed();
    virtual bool GetTouched();
    virtual bool GetClicked();
    virtual Ref<JQ_GaugeCtrl> GetOverforceGauge(JQ_OverforceType eTYPE);
    // Dims the button while the unit performs a special skill.
    void CanUseSkill(Ref<JQ_UnitBase> vUNIT);

    void a_bLockSlot(bool bLock);
    void a_bTutorialFX(bool bShow);
    void a_bLockSkilll(bool bLock);

    // The cool-down and usability state.
    float a_fCoolTIME() const { return m_fCoolTIME; }
    float a_fTotalTIME() const { return m_fTotalTIME; }
    bool a_bEnableIMG() const { return m_bEnableIMG; }
    bool a_bEnabled() const { return m_bEnabled; }

protected:
    void OnCreate() override;

    Ref<engine::Object> m_vOverForceFX;
    std::vector<Ref<JQ_GaugeCtrl>> m_vOverForceGauge;
    Ref<JQ_GaugeCtrl> m_vCoolDownGauge;
    Ref<engine::Label> m_vCoolDownCounter;
    Ref<engine::Sprite> m_vDisableIMG;
    Ref<engine::Sprite> m_vEnableIMG;
    Ref<engine::TouchCollider> m_vCollider;
    std::string m_strKeyName;
    bool m_bAutoReset = false;
    Ref<engine::Object> m_vTutorialFX;
    Ref<engine::Object> m_vLock;
    Ref<engine::Object> m_vLockSkill;
    // The keyboard key that presses the virtual button of the key name.
    std::string m_eKeyCode;
    bool m_bResetTouched = false;
    bool m_bResetClicked = false;
    bool m_bInitCooldownGauge = true;
    bool m_bInitOverforceGauge = true;
    bool m_bEnableIMG = true;
    bool m_bEnabled = true;
    bool m_bKeyNotify = false;
    bool m_bFreezeKey = false;
    bool m_bKeyDown = false;
    bool m_bPressed = false;
    bool m_bClicked = false;
    bool m_bTouched = false;
    float m_fTotalTIME = 0.0f;
    float m_fCoolTIME = 0.0f;
    float m_fResetTIME = 0.0f;
    float m_fOverforceCoolTIME = 0.0f;
    float m_fOverforceTotalTIME = 0.0f;
    float m_fOverforceValue = 0.0f;
    static constexpr float m_fResetDelay = 0.2f;
};
