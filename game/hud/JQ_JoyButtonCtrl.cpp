/*
 * Turns touches and a named virtual button into pressed, touched and clicked flags, and shows
 * whether the button can be used. OnUPDATE polls the key and then sets the dimming, cool-down and
 * overforce widgets, while OnLateUPDATE ages the flags through Reset. Key changes are sent to the
 * button's own object as touch notifications, so OnPress and OnClick serve both sources, and
 * m_bKeyNotify tells a key from a finger. An enabled collider is the common gate for input.
 */
#include "game/hud/JQ_JoyButtonCtrl.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/device/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/hud/JQ_OverforceType.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_JoyButtonCtrl, FIELD(m_vOverForceFX), FIELD(m_vOverForceGauge), FIELD(m_vCoolDownGauge),
                FIELD(m_vCoolDownCounter), FIELD(m_vDisableIMG), FIELD(m_vEnableIMG), FIELD(m_vCollider),
                FIELD(m_strKeyName), FIELD(m_eKeyCode), FIELD(m_bAutoReset), FIELD(m_vTutorialFX),
                FIELD(m_vLock), FIELD(m_vLockSkill))

namespace {

// Groups during which the character cannot start another action.
bool IsSpecialGroup(JQ_SkillGroup eGroup)
{
    // A group not listed here counts as ordinary and leaves the button usable.
    switch (eGroup) {
    case JQ_SkillGroup::TakeDown:
    case JQ_SkillGroup::AirBorne:
    case JQ_SkillGroup::Stun:
    case JQ_SkillGroup::Linked_TakeDown:
    case JQ_SkillGroup::Linked_AirBorne:
    case JQ_SkillGroup::Linked_Stun:
    case JQ_SkillGroup::Active_Ancient:
        return true;
    default:
        return false;
    }
}

} // namespace

void JQ_JoyButtonCtrl::OnCreate()
{
    // Stays enabled, unlike other simple components: touch notifications reach enabled
    // handlers only. It has no per-frame hook, so the stick still drives it.
    JQ_CompBase::OnCreate();
    if (!m_strKeyName.empty() && !m_eKeyCode.empty()) {
        engine::Input::SetButtonKeys(m_strKeyName, {m_eKeyCode});
    }
}

void JQ_JoyButtonCtrl::UpdateKEY()
{
    if (m_strKeyName.empty()) {
        return;
    }
    const bool bHeld = GetButton();
    if (!bHeld) {
        m_bFreezeKey = false;
    } else if (m_bFreezeKey) {
        return;
    }
    // Only changes are sent. While OnPress refuses a press, m_bKeyDown stays false, so a held key
    // that is not frozen is sent again on the next call.
    if (bHeld == m_bKeyDown) {
        return;
    }
    // Raised around the notifications so that OnPress records a key and not a finger.
    m_bKeyNotify = true;
    engine::SendPress(GetObject(), bHeld);
    if (bHeld) {
        // For a key the click comes with the press, not with the release.
        engine::SendClick(GetObject());
    }
    m_bKeyNotify = false;
}

bool JQ_JoyButtonCtrl::GetButton()
{
    return engine::Input::GetButton(m_strKeyName);
}

void JQ_JoyButtonCtrl::OnPress(bool bPressed)
{
    // This drops releases as well as presses, so a held button must be released before its
    // collider is switched off.
    if (m_vCollider && !m_vCollider->IsEnabled()) {
        return;
    }
    if (bPressed) {
        if (m_bKeyNotify) {
            m_bKeyDown = true;
        } else {
            m_bPressed = true;
        }
        // Starts the 0.2 second hold. The touched flag outlives a quick release, which gives
        // readers time to see a short tap.
        m_fResetTIME = m_fResetDelay;
        m_bTouched = true;
        return;
    }
    // A finger let go while the key is held: the key counts again only once released.
    if (!m_bKeyNotify) {
        m_bFreezeKey = true;
    }
    // A release from either source ends both.
    m_bKeyDown = false;
    m_bPressed = false;
}

void JQ_JoyButtonCtrl::OnClick()
{
    if (!m_vCollider || m_vCollider->IsEnabled()) {
        m_fResetTIME = m_fResetDelay;
        m_bClicked = true;
    }
}

void JQ_JoyButtonCtrl::Reset()
{
    // A flag marked as consumed ends the hold at once; otherwise it runs out by frame time. At
    // 0.06 seconds per frame, four calls bring 0.2 down to about -0.04 and the fifth clears the
    // flags.
    if (m_bResetTouched || m_bResetClicked) {
        m_fResetTIME = 0.0f;
    } else if (m_fResetTIME > 0.0f) {
        m_fResetTIME -= engine::Time::Delta();
        return;
    }
    // While the button is held, only the flags marked as consumed are cleared. The others wait for
    // the release.
    if (GetPressed()) {
        if (m_bResetTouched) {
            m_bResetTouched = false;
            m_bTouched = false;
        }
        if (m_bResetClicked) {
            m_bResetClicked = false;
            m_bClicked = false;
        }
        return;
    }
    m_bResetTouched = false;
    m_bTouched = false;
    m_bResetClicked = false;
    m_bClicked = false;
}

void JQ_JoyButtonCtrl::ResetEnableIMG(bool bEnable)
{
    SetActive(m_vDisableIMG, !bEnable);
    SetActive(m_vEnableIMG, bEnable);
    // Must be set before ResetEnableCtrl, because CanEnable reads it.
    m_bEnableIMG = bEnable;
    ResetEnableCtrl(bEnable);
}

void JQ_JoyButtonCtrl::ResetEnableCtrl(bool bEnable)
{
    // The release goes out while the collider is still enabled. Afterwards OnPress would ignore it
    // and the button would stay pressed.
    if (!bEnable) {
        ReleaseKEY();
    }
    if (!m_vCollider) {
        return;
    }
    if (!bEnable) {
        m_vCollider->SetEnabled(false);
    } else if (CanEnable()) {
        m_vCollider->SetEnabled(true);
    }
}

bool JQ_JoyButtonCtrl::CanEnable()
{
    if (!m_bEnableIMG || !m_bEnabled) {
        return false;
    }
    // A cool-down blocks the button only when both of its widgets exist, the same condition under
    // which OnUPDATE shows it.
    return !(m_vCoolDownCounter && m_vCoolDownGauge && m_fCoolTIME > 0.0f && m_fTotalTIME > 0.0f);
}

void JQ_JoyButtonCtrl::CanUseSkill(Ref<JQ_UnitBase> vUNIT)
{
    bool bDim = false;
    // With no unit, or during a cool-down, bDim stays false and an earlier dimming is lifted. The
    // AI skill is looked at before the active one.
    if (vUNIT && m_fCoolTIME == 0.0f) {
        auto vSkill = vUNIT->a_vAISkill();
        if (!vSkill) {
            vSkill = vUNIT->a_vActiveSkill();
        }
        bDim = vSkill && IsSpecialGroup(vSkill->GetSkillGROUP());
    }
    // The two flags have opposite meanings, so equal values mean the images are out of date. With
    // bDim true and the enabled image showing, the button is dimmed now.
    if (bDim == m_bEnableIMG) {
        ResetEnableIMG(!bDim);
    }
}

void JQ_JoyButtonCtrl::OnLateUPDATE()
{
    Reset();
}

void JQ_JoyButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    auto vBasic = GetOverforceGauge(JQ_OverforceType::Basic);
    auto vReal = GetOverforceGauge(JQ_OverforceType::Real);
    if (JQ_JoystickCtrl::a_bEnableKeyINPUT()) {
        UpdateKEY();
    }
    CanUseSkill(vUNIT);
    if (!m_vCoolDownGauge || !m_vCoolDownCounter) {
        return;
    }
    if (m_fCoolTIME > 0.0f && m_fTotalTIME > 0.0f) {
        m_vCoolDownCounter->GetObject()->SetActive(true);
        m_vCoolDownGauge->GetObject()->SetActive(true);
        ResetEnableCtrl(false);
        const float fRate = m_fCoolTIME / m_fTotalTIME;
        if (m_bInitCooldownGauge) {
            m_vCoolDownGauge->InitValue(fRate);
            m_bInitCooldownGauge = false;
            SetActive(m_vOverForceFX, false);
        } else {
            m_vCoolDownGauge->ResetValue(fRate);
        }
        // One is added so the counter does not show 0 during a cool-down: 2.3 seconds reads 3 and
        // 0.4 reads 1.
        m_vCoolDownCounter->SetText(std::to_string(engine::TruncToInt(m_fCoolTIME) + 1));
        if (vBasic && vReal) {
            vBasic->GetObject()->SetActive(false);
            vReal->GetObject()->SetActive(false);
            m_bInitOverforceGauge = true;
        }
        return;
    }
    m_vCoolDownCounter->GetObject()->SetActive(false);
    m_vCoolDownGauge->GetObject()->SetActive(false);
    ResetEnableCtrl(true);
    // The next cool-down then sets its gauge with InitValue before ResetValue follows it.
    m_bInitCooldownGauge = true;
    float fMinimum = 0.0f;
    if (auto vFormula = JQ_FormulaData::GetFormulaData(JQ_StatType::OverForceMinimumDB)) {
        if (!vFormula->a_vParam().empty()) {
            fMinimum = vFormula->a_vParam()[0];
        }
    }
    if (!vBasic || !vReal) {
        return;
    }
    if (m_fOverforceCoolTIME > 0.0f && m_fOverforceTotalTIME > 0.0f) {
        vBasic->GetObject()->SetActive(true);
        vReal->GetObject()->SetActive(true);
        // The remaining time falls as the charge grows: 3 of 4 seconds left gives 0.25.
        const float fProgress = 1.0f - m_fOverforceCoolTIME / m_fOverforceTotalTIME;
        if (m_bInitOverforceGauge) {
            vBasic->InitValue(fProgress);
            vReal->InitValue(fProgress);
            m_bInitOverforceGauge = false;
        } else {
            // The basic gauge stops below the minimum; the real one shows the charge.
            if (fProgress < fMinimum) {
                vBasic->ResetValue(fProgress);
            }
            vReal->ResetValue(fProgress);
        }
        SetActive(m_vOverForceFX, false);
        return;
    }
    // Reached when neither a cool-down nor a charge is running.
    SetActive(m_vOverForceFX, true);
    vBasic->GetObject()->SetActive(false);
    vReal->GetObject()->SetActive(false);
    m_bInitOverforceGauge = true;
}

std::string JQ_JoyButtonCtrl::GetKeyName()
{
    return m_strKeyName;
}

void JQ_JoyButtonCtrl::ResetSKILL(Shared<JQ_CharSkillBase> vSKILL)
{
    ResetEnableIMG(true);
}

void JQ_JoyButtonCtrl::EnableCtrl(bool bEnable)
{
    // Stored first because CanEnable checks it. Enabling during a cool-down leaves the collider
    // off until the cool-down ends.
    m_bEnabled = bEnable;
    ResetEnableCtrl(bEnable);
}

void JQ_JoyButtonCtrl::ReleasePRESS()
{
    OnPress(false);
}

void JQ_JoyButtonCtrl::ReleaseKEY()
{
    engine::SendPress(GetObject(), false);
}

void JQ_JoyButtonCtrl::ResetTouched()
{
    m_bResetTouched = true;
}

void JQ_JoyButtonCtrl::ResetClicked()
{
    m_bResetClicked = true;
}

bool JQ_JoyButtonCtrl::GetPressed()
{
    return m_bPressed || m_bKeyDown;
}

bool JQ_JoyButtonCtrl::GetTouched()
{
    // Reading only marks the flag. It still returns true until Reset runs, so several readers in
    // one frame get the same answer.
    if (m_bTouched && m_bAutoReset) {
        ResetTouched();
    }
    return m_bTouched;
}

bool JQ_JoyButtonCtrl::GetClicked()
{
    if (m_bClicked && m_bAutoReset) {
        ResetClicked();
    }
    return m_bClicked;
}

Ref<JQ_GaugeCtrl> JQ_JoyButtonCtrl::GetOverforceGauge(JQ_OverforceType eTYPE)
{
    // The enum value is the index. A missing gauge comes back null, and OnUPDATE then skips the
    // overforce display.
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    return iIndex < m_vOverForceGauge.size() ? m_vOverForceGauge[iIndex] : nullptr;
}

void JQ_JoyButtonCtrl::a_bLockSlot(bool bLock)
{
    SetActive(m_vLock, bLock);
}

void JQ_JoyButtonCtrl::a_bTutorialFX(bool bShow)
{
    SetActive(m_vTutorialFX, bShow);
}

void JQ_JoyButtonCtrl::a_bLockSkilll(bool bLock)
{
    SetActive(m_vLockSkill, bLock);
}
