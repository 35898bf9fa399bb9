/*
 * Turns a dragged knob or the keyboard axes into a numbered direction, and passes the per-frame
 * calls on to the action buttons. OnPress and OnDrag feed UpdateDIR with touch offsets, while
 * OnUPDATE feeds it with axis values, and each source keeps its own direction. OnCreate fills
 * m_dicButton from m_vButton, after which buttons are found by key name for their flags and by
 * slot index for skills and tutorials. Releases sent through the engine come back to OnPress,
 * which centres the knob.
 */
#include "game/hud/JQ_JoystickCtrl.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/device/Input.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_JoyButtonCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TutorialStageType.h"

ENGINE_DESCRIBE(JQ_JoystickCtrl, FIELD(m_vButton), FIELD(m_vCollider), FIELD(m_vButtonBase),
                FIELD(m_vJoystick), FIELD(m_vHead), FIELD(m_fSensitivity), FIELD(m_fBound),
                FIELD(m_iDirectionCount), FIELD(m_vJoyPads), FIELD(m_vJoystickFX), FIELD(m_vStickDefaultPos),
                METHOD(MoveHand))

namespace {

// The knob's x and y take the position; its depth stays.
void PlaceKnob(const Ref<engine::Object>& vHead, glm::vec2 vPOS)
{
    const glm::vec3 vLocal = vHead->LocalPosition();
    vHead->SetLocalPosition(glm::vec3(vPOS.x, vPOS.y, vLocal.z));
}

} // namespace

void JQ_JoystickCtrl::OnCreate()
{
    // Stays enabled, unlike other simple components: touch notifications reach enabled
    // handlers only. It has no per-frame hook, so the network stick still drives it.
    JQ_CompBase::OnCreate();
    // The stick floats unless the play UI is current and the resource manager asks for a fixed
    // one.
    bool bFixed = false;
    if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
        auto vResMGR = JQ_ResMGR::a_inst();
        bFixed = vResMGR && vResMGR->a_ControllerFixed();
    }
    InitJoystick(bFixed);
    InitButton();
}

void JQ_JoystickCtrl::OnDisable()
{
    // Buttons and stick are let go by direct calls, since notifications reach enabled handlers
    // only. Otherwise a direction or button held at this moment would stay held.
    for (const auto& [strKey, vButton] :
         engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>>(m_dicButton)) {
        if (vButton) {
            vButton->ReleasePRESS();
        }
    }
    OnPress(false);
}

void JQ_JoystickCtrl::InitJoystick(bool isFixedStick)
{
    ResetStickFixed(isFixedStick);
    m_iJoystickDIR = kDirectionNone;
    m_iKeyDIR = kDirectionNone;
    m_vLocalPOS = glm::vec2(0.0f);
    if (m_vHead) {
        PlaceKnob(m_vHead, glm::vec2(0.0f));
    }
}

void JQ_JoystickCtrl::ResetStickFixed(bool isFixed)
{
    m_bFixedType = isFixed;
    if (!m_vJoystick) {
        return;
    }
    // A floating stick stays hidden until a touch places it.
    m_vJoystick->SetActive(isFixed);
    if (isFixed) {
        m_vJoystick->SetLocalPosition(m_vStickDefaultPos);
    }
}

void JQ_JoystickCtrl::InitButton()
{
    for (const auto& vButton : m_vButton) {
        if (vButton) {
            // Key names should be unique: a repeated name keeps only the last button, and only
            // buttons in this map get the per-frame calls.
            m_dicButton.insert_or_assign(vButton->GetKeyName(), vButton);
        }
    }
}

void JQ_JoystickCtrl::OnPress(bool bPressed)
{
    if (!m_vJoystick || !m_vHead) {
        return;
    }
    // A fixed stick steers at once towards the touched point. A floating one moves under the
    // finger and so starts at zero. A release also passes zero, which clears the touch direction.
    glm::vec2 vStart(0.0f);
    if (m_bFixedType && bPressed) {
        const glm::vec3 vLocal = m_vHead->InverseTransformPoint(engine::InputCamera::LastHitPosition());
        vStart = glm::vec2(vLocal.x, vLocal.y);
    }
    UpdateDIR(vStart, true);
    // The touch keeps its drag and release while the area is switched off.
    ActivateComponents<engine::TouchCollider>(!bPressed);
    ActivateColliders(!bPressed);
    if (!m_bFixedType) {
        if (bPressed) {
            const glm::vec3 vTouch = engine::InputCamera::LastHitPosition();
            const glm::vec3 vNow = m_vJoystick->Position();
            m_vJoystick->SetPosition(glm::vec3(vTouch.x, vTouch.y, vNow.z));
        }
        m_vJoystick->SetActive(bPressed);
    }
}

void JQ_JoystickCtrl::OnDrag(glm::vec2 vDelta)
{
    if (!m_vHead) {
        return;
    }
    // Movement is added to the unlimited offset, not to the knob's shown place. A finger that went
    // past the rim has to come back inside before the knob leaves it.
    UpdateDIR(m_vLocalPOS + vDelta, true);
}

void JQ_JoystickCtrl::UpdateDIR(glm::vec2 vLocalPOS, bool bJoystick)
{
    const float fMagnitude = glm::length(vLocalPOS);
    // Read before either direction changes, so the comparison below can detect a new one.
    const int iPrevious = a_iDIR();
    glm::vec2 vShown = vLocalPOS;
    if (fMagnitude > m_fBound) {
        // Shortens the offset but keeps its angle. With a bound of 60, (90, 120) has length 150
        // and becomes (36, 48).
        vShown = vLocalPOS * (m_fBound / fMagnitude);
    }
    // Keys may move the knob only on a fixed stick, and only while touch gives no direction.
    if (m_vHead && (bJoystick || (m_bFixedType && m_iJoystickDIR == kDirectionNone))) {
        PlaceKnob(m_vHead, vShown);
    }
    // The knob shows small offsets, but they give no direction.
    if (fMagnitude < m_fSensitivity) {
        vShown = glm::vec2(0.0f);
    }
    if (bJoystick) {
        m_iJoystickDIR = CalcDIR(vShown);
        m_vLocalPOS = vLocalPOS;
    } else {
        m_iKeyDIR = CalcDIR(vShown);
    }
    const int iCurrent = a_iDIR();
    // m_iLocalDIR changes only for a new, real direction, so it keeps the last one after a
    // release. The count check also guards the division below.
    if (iCurrent == kDirectionNone || iCurrent == iPrevious || m_iDirectionCount <= 0) {
        return;
    }
    // Rescales the direction to 72 steps per turn: direction 3 of 8 becomes 27.
    m_iLocalDIR = iCurrent * 72 / m_iDirectionCount;
}

float JQ_JoystickCtrl::GetAxis(bool bVertical)
{
    return engine::Input::GetAxis(bVertical ? "Vertical" : "Horizontal");
}

glm::vec2 JQ_JoystickCtrl::CalcLocalPOSFromAxis()
{
    // A switched-off stick ignores the keys.
    if (m_vCollider && !m_vCollider->IsEnabled()) {
        return glm::vec2(0.0f);
    }
    // A full axis reaches the bound. Two full axes together go beyond it, and UpdateDIR shortens
    // them.
    return glm::vec2(GetAxis(false), GetAxis(true)) * m_fBound;
}

int JQ_JoystickCtrl::CalcDIR(glm::vec2 vDIR)
{
    // A zero offset has no angle. UpdateDIR passes one for offsets below the sensitivity.
    if (std::abs(vDIR.x) < 1e-5f && std::abs(vDIR.y) < 1e-5f) {
        return kDirectionNone;
    }
    // With x before y the angle starts at up and grows clockwise: up is 0, right is 90 and left is
    // -90.
    return CalcDIR(glm::degrees(std::atan2(vDIR.x, vDIR.y)));
}

int JQ_JoystickCtrl::CalcDIR(float fAngle)
{
    if (m_iDirectionCount <= 0) {
        return kDirectionNone;
    }
    const float fCount = static_cast<float>(m_iDirectionCount);
    // The added half centres each sector on its direction. With 8 directions, 90 degrees gives 2.5
    // and so 2, while -90 gives -1.5, then 6.5 and so 6. At -10 degrees the value is about 0.28,
    // which still counts as up.
    float fValue = fCount * fAngle / 360.0f + 0.5f;
    if (fValue < 0.0f) {
        fValue += fCount;
    }
    if (!std::isfinite(fValue)) {
        return kDirectionNone;
    }
    // Truncated toward zero, then the remainder, without overflowing on a wild angle.
    return static_cast<int>(std::fmod(std::trunc(fValue), fCount));
}

Ref<JQ_JoyButtonCtrl> JQ_JoystickCtrl::GetButtonCtrl(const std::string& strKeyName)
{
    auto found = m_dicButton.find(strKeyName);
    return found == m_dicButton.end() ? nullptr : found->second;
}

void JQ_JoystickCtrl::EnableJoystickCtrl(bool bEnable)
{
    for (const auto& [strKey, vButton] :
         engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>>(m_dicButton)) {
        if (vButton) {
            vButton->EnableCtrl(bEnable);
        }
    }
    // The release comes before the collider is switched off, because OnPress(false) switches touch
    // colliders back on.
    if (!bEnable) {
        ReleaseDIR();
    }
    if (m_vCollider) {
        m_vCollider->SetEnabled(bEnable);
    }
}

void JQ_JoystickCtrl::ResetVisible(bool bVisible)
{
    // When hiding, the releases have to go out while the object is still active and can receive
    // them.
    EnableJoystickCtrl(bVisible);
    GetObject()->SetActive(bVisible);
}

// Lets go of all input but leaves the buttons and the stick enabled, unlike
// EnableJoystickCtrl(false).
void JQ_JoystickCtrl::ReleaseALL()
{
    for (const auto& [strKey, vButton] :
         engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>>(m_dicButton)) {
        if (vButton) {
            vButton->ReleaseKEY();
        }
    }
    ReleaseDIR();
}

void JQ_JoystickCtrl::ReleaseDIR()
{
    engine::SendPress(GetObject(), false);
}

void JQ_JoystickCtrl::OnLateUPDATE()
{
    for (const auto& [strKey, vButton] :
         engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>>(m_dicButton)) {
        if (vButton) {
            vButton->OnLateUPDATE();
        }
    }
}

void JQ_JoystickCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    if (m_bEnableKeyINPUT) {
        // Passing false stores the result as the key direction and leaves the touch direction and
        // its offset alone.
        UpdateDIR(CalcLocalPOSFromAxis(), false);
    }
    for (const auto& [strKey, vButton] :
         engine::OrderedMap<std::string, Ref<JQ_JoyButtonCtrl>>(m_dicButton)) {
        if (vButton) {
            vButton->OnUPDATE(vHostUI, vUNIT);
        }
    }
}

void JQ_JoystickCtrl::ResetTouched(const std::string& strKey)
{
    if (auto vButton = GetButtonCtrl(strKey)) {
        vButton->ResetTouched();
    }
}

void JQ_JoystickCtrl::ResetClicked(const std::string& strKey)
{
    if (auto vButton = GetButtonCtrl(strKey)) {
        vButton->ResetClicked();
    }
}

bool JQ_JoystickCtrl::GetTouched(const std::string& strKey)
{
    auto vButton = GetButtonCtrl(strKey);
    // An unknown key name reads as not touched. For a button with auto reset, asking also marks
    // the flag as consumed.
    return vButton && vButton->GetTouched();
}

bool JQ_JoystickCtrl::GetPressed(const std::string& strKey)
{
    auto vButton = GetButtonCtrl(strKey);
    return vButton && vButton->GetPressed();
}

void JQ_JoystickCtrl::ResetSKILL(int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    // The index is the slot in m_vButton, not a key name. Empty slots and indices out of range are
    // skipped.
    if (eIndex < 0 || eIndex >= static_cast<int>(m_vButton.size()) || !m_vButton[eIndex]) {
        return;
    }
    m_vButton[eIndex]->ResetSKILL(std::move(vSKILL));
}

void JQ_JoystickCtrl::MoveHand()
{
    SetActive(m_vJoystickFX, true);
}

void JQ_JoystickCtrl::ResetPad(JQ_TutorialStageType eTYPE, int eIndex, Shared<JQ_CharSkillBase> vSKILL)
{
    // Read before the switch below, where Tutorial_move hides pad 1. Pad 0 is updated even when
    // the slot index turns out to be invalid.
    const bool bPad1 = m_vJoyPads.size() > 1 && m_vJoyPads[1] && m_vJoyPads[1]->IsActiveSelf();
    if (!m_vJoyPads.empty()) {
        SetActive(m_vJoyPads[0], m_bFixedType && bPad1);
    }
    if (eIndex < 0 || eIndex >= static_cast<int>(m_vButton.size()) || !m_vButton[eIndex]) {
        return;
    }
    const auto& vButton = m_vButton[eIndex];
    // Per tutorial: the skill's tutorial flag, the slot's lock mark, the slot's effect.
    auto Apply = [&](bool bTutorial, bool bLock, bool bEffect) {
        // A slot without a skill still gets its lock mark and effect.
        if (vSKILL) {
            vSKILL->a_UseTutorial(bTutorial);
        }
        vButton->a_bLockSlot(bLock);
        vButton->a_bTutorialFX(bEffect);
    };
    switch (eTYPE) {
    case JQ_TutorialStageType::Tutorial_move:
        if (m_vJoyPads.size() > 1) {
            SetActive(m_vJoyPads[1], false);
        }
        Apply(true, true, false);
        break;
    case JQ_TutorialStageType::Tutorial_attack:
        // Slot 0 is left open and highlighted, while every other slot is locked.
        if (eIndex == 0) {
            Apply(false, false, true);
        } else {
            Apply(true, true, false);
        }
        break;
    case JQ_TutorialStageType::Tutorial_useskill:
        // No slot is locked here, and the effect marks all but slot 0.
        Apply(false, false, eIndex != 0);
        break;
    default:
        break;
    }
}
