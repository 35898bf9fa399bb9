/*
 * Turns local stick input into relayed commands and answers a unit's questions about buttons,
 * movement and facing. With a joystick attached, OnUPDATE and OnLateUPDATE let it read the input
 * and then call UpdateCMD, which compares the live state with m_vJOYCMD, the last command sent,
 * and sends through SendCC_JOYCMD on a difference. Without one, OnCC_JOYCMD fills the received
 * fields, and GetTouched, GetMoveDIR and GetDIR read those instead. Facing travels as a step
 * relative to a camera base, so both ends must derive the base in the same way.
 */
#include "game/net/JQ_Netstick.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/net/packets/CC_RUN_TO.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CameraCtrl.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / kRadToDeg;
// The goal type of a run with no goal unit.
constexpr std::uint8_t kNoGoalType = 3;

Ref<JQ_NetworkCtrl> NetworkCtrl()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
}

// The game room when it is logged in.
Shared<JQ_Session> ReadyGameRoom()
{
    auto vNetworkCtrl = NetworkCtrl();
    auto vSession = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    return vSession && vSession->a_bReady() ? vSession : nullptr;
}

// The yaw that turns world forward onto d, in degrees.
float HeadingOf(glm::vec3 d)
{
    // With x first and z second, world forward (0, 0, 1) gives 0 and (1, 0, 0) gives 90. A zero
    // vector gives 0, so a unit standing exactly on its centre still has a heading.
    return std::atan2(d.x, d.z) * kRadToDeg;
}

glm::vec3 PositionOf(const Ref<JQ_UnitBase>& vUNIT)
{
    return vUNIT ? vUNIT->GetObject()->Position() : glm::vec3(0.0f);
}

} // namespace

JQ_Netstick::JQ_Netstick() : m_vJOYCMD(Shared<CC_JOYCMD>::Make()) {}

JQ_CamTYPE JQ_Netstick::CamTYPE()
{
    return m_vCameraCtrl ? m_vCameraCtrl->a_eCamTYPE() : m_eCamTYPE;
}

int JQ_Netstick::CalcLocalDIR(glm::quat vDIR, glm::vec3 vPOS)
{
    // The inverse of GetDIR: it takes the camera base away from the yaw and rounds what is left to
    // a step.
    const float fYaw = engine::EulerFromRotation(vDIR).y;
    float fAngle = 0.0f;
    if (CamTYPE() == JQ_CamTYPE::centered) {
        glm::vec3 vCenter = m_vCameraCtrl ? m_vCameraCtrl->a_vCenterPOS() : PositionOf(m_vCenter);
        const float fCenterDIR = m_vCameraCtrl ? m_vCameraCtrl->a_fCenterDIR() : m_fCenterDIR;
        // Around a centre the base is the heading from the unit to that centre, so the same step
        // means another world yaw once the unit has moved around it.
        fAngle = fYaw - HeadingOf(vCenter - vPOS) - fCenterDIR;
    } else {
        const float fBase = m_vCameraCtrl ? m_vCameraCtrl->a_fDIR() + m_vCameraCtrl->a_fCenterDIR()
                                          : m_fCamDIR + m_fCenterDIR;
        fAngle = fYaw - fBase;
    }
    // One remainder in place of adding 360 until positive: the same for any finite
    // angle, and no endless loop for a huge one.
    fAngle = std::fmod(fAngle, 360.0f);
    // fmod keeps the sign of its input, so -3 stays -3 and becomes 357 here.
    if (fAngle < 0.0f) {
        fAngle += 360.0f;
    }
    // Adding 0.5 before the cut rounds to the nearest step: 12 degrees gives 2.9 and so step 2.
    // From 357.5 upwards the result is 72, which the remainder turns back into step 0.
    const int iStep = engine::TruncToInt(fAngle * m_iDirectionCount / 360.0f + 0.5f);
    return iStep % m_iDirectionCount;
}

float JQ_Netstick::BaseDIR(glm::vec3 vPOS, int& iStep)
{
    // The live values need both the joystick, for the step, and the camera, for the angles; with
    // either missing, the step comes from m_iDIR and the angles from the received fields.
    const bool bLocal = m_vJoystickCtrl && m_vCameraCtrl;
    iStep = bLocal ? m_vJoystickCtrl->a_iLocalDIR() : m_iDIR;
    if (CamTYPE() == JQ_CamTYPE::centered) {
        if (bLocal) {
            return m_vCameraCtrl->a_fCenterDIR() + HeadingOf(m_vCameraCtrl->a_vCenterPOS() - vPOS);
        }
        return m_fCenterDIR + HeadingOf(PositionOf(m_vCenter) - vPOS);
    }
    if (bLocal) {
        return m_vCameraCtrl->a_fDIR() + m_vCameraCtrl->a_fCenterDIR();
    }
    return m_fCamDIR + m_fCenterDIR;
}

glm::quat JQ_Netstick::GetDIR(glm::vec3 vPOS)
{
    int iStep = 0;
    const float fBase = BaseDIR(vPOS, iStep);
    // Step 18 with a base of 30 gives 30 + 18 * 360 / 72 = 120 degrees. The yaw is not wrapped, as
    // a turn by 400 ends where one by 40 does.
    const float fYaw = fBase + static_cast<float>(iStep) * 360.0f / m_iDirectionCount;
    return glm::angleAxis(fYaw * kDegToRad, glm::vec3(0.0f, 1.0f, 0.0f));
}

void JQ_Netstick::InitDIR(glm::quat vDIR, glm::vec3 vPOS)
{
    m_iDIR = CalcLocalDIR(vDIR, vPOS);
    // The joystick itself refuses the step while a direction is held.
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->a_iLocalDIR(m_iDIR);
    }
}

void JQ_Netstick::ResetDIR(glm::quat vDIR, glm::vec3 vPOS)
{
    InitDIR(vDIR, vPOS);
    if (m_vJoystickCtrl) {
        // Without this, UpdateCMD would see a step that differs from the last command and send it.
        // If the joystick refused the step, the two still differ and the held direction goes out.
        m_vJOYCMD->m_iLocalDIR = m_iDIR;
    }
}

bool JQ_Netstick::CheckCMD()
{
    if (!m_vCameraCtrl) {
        return false;
    }
    // The angles are compared exactly: the sent ones were copied from the camera, so an unchanged
    // camera matches and the smallest turn counts as a change.
    const auto& vSent = *m_vJOYCMD;
    if (vSent.m_btCenterTYPE != static_cast<std::uint8_t>(m_vCameraCtrl->a_eCenterTYPE()) ||
        vSent.m_btCamTYPE != static_cast<std::uint8_t>(m_vCameraCtrl->a_eCamTYPE()) ||
        vSent.m_fCenterDIR != m_vCameraCtrl->a_fCenterDIR() ||
        vSent.m_lCenterID != m_vCameraCtrl->a_lCenterID() || vSent.m_fCamDIR != m_vCameraCtrl->a_fDIR()) {
        return true;
    }
    if (!m_vJoystickCtrl) {
        return false;
    }
    for (std::size_t i = 0; i < m_vKeyNames.size(); ++i) {
        // A button beyond the end of the sent list counts as not pressed, so an empty list matches
        // a stick with no button touched.
        const bool bSent = i < vSent.m_vCMDs.size() && vSent.m_vCMDs[i];
        if (bSent != m_vJoystickCtrl->GetTouched(m_vKeyNames[i])) {
            return true;
        }
    }
    return false;
}

void JQ_Netstick::UpdateCMD(Ref<JQ_UnitBase> vUNIT)
{
    if (!m_vCameraCtrl || !vUNIT || !m_bEnableCMD || !UseNET() || !m_vJoystickCtrl) {
        return;
    }
    // Camera and button changes go out at once, past the distance limit below, which holds back
    // only direction changes.
    if (CheckCMD()) {
        SendCC_JOYCMD(vUNIT);
        return;
    }
    if (m_vJoystickCtrl->a_iLocalDIR() == m_vJOYCMD->m_iLocalDIR && GetMoveDIR() == m_vJOYCMD->m_iMoveDIR) {
        return;
    }
    // A released stick skips the distance test, so peers learn of a stop even when the unit has
    // hardly moved.
    const bool bHeld = m_vJoystickCtrl->a_iJoystickDIR() != -1 || m_vJoystickCtrl->a_iKeyDIR() != -1;
    if (bHeld) {
        // While steering, a new direction goes out at most once per unit walked.
        const glm::vec3 vSentPOS(m_vJOYCMD->m_fPosX, m_vJOYCMD->m_fPosY, m_vJOYCMD->m_fPosZ);
        const glm::vec3 vMoved = PositionOf(vUNIT) - vSentPOS;
        // Squared lengths compare against 1 without a root; a move of (0.6, 0, 0.6) gives 0.72 and
        // still waits.
        if (vMoved.x * vMoved.x + vMoved.y * vMoved.y + vMoved.z * vMoved.z < 1.0f) {
            return;
        }
    }
    SendCC_JOYCMD(vUNIT);
}

void JQ_Netstick::SendCC_JOYCMD(Ref<JQ_UnitBase> vUNIT)
{
    auto vSession = ReadyGameRoom();
    // Returning before m_vJOYCMD is touched keeps the change unsent: the next UpdateCMD finds the
    // same difference and tries again.
    if (!vSession || !vUNIT) {
        return;
    }
    auto& vCMD = *m_vJOYCMD;
    if (m_vCameraCtrl) {
        vCMD.m_btCenterTYPE = static_cast<std::uint8_t>(m_vCameraCtrl->a_eCenterTYPE());
        vCMD.m_btCamTYPE = static_cast<std::uint8_t>(m_vCameraCtrl->a_eCamTYPE());
        vCMD.m_lCenterID = m_vCameraCtrl->a_lCenterID();
        vCMD.m_fCenterDIR = m_vCameraCtrl->a_fCenterDIR();
        vCMD.m_fCamDIR = m_vCameraCtrl->a_fDIR();
    }
    if (m_vJoystickCtrl) {
        vCMD.m_iLocalDIR = m_vJoystickCtrl->a_iLocalDIR();
    }
    vCMD.m_iMoveDIR = GetMoveDIR();
    if (vCMD.m_vCMDs.size() < m_vKeyNames.size()) {
        vCMD.m_vCMDs.resize(m_vKeyNames.size(), false);
    }
    for (std::size_t i = 0; i < m_vKeyNames.size(); ++i) {
        vCMD.m_vCMDs[i] = m_vJoystickCtrl && m_vJoystickCtrl->GetTouched(m_vKeyNames[i]);
    }
    const glm::vec3 vPOS = PositionOf(vUNIT);
    vCMD.m_fPosX = vPOS.x;
    vCMD.m_fPosY = vPOS.y;
    vCMD.m_fPosZ = vPOS.z;
    vCMD.m_btUnitTYPE = static_cast<std::uint8_t>(vUNIT->a_eUnitTYPE());
    vCMD.m_lUnitID = vUNIT->a_lUnitID();
    // The stick keeps its own command as the one last sent; the carrier writes it now.
    vSession->SendCS_BROADCASTING(0, m_vJOYCMD);
}

void JQ_Netstick::SendCC_RUN_TO(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL)
{
    auto vSession = ReadyGameRoom();
    if (!vUNIT || !vSession) {
        return;
    }
    auto vMSG = Shared<CC_RUN_TO>::Make();
    vMSG->m_btUnitType = static_cast<std::uint8_t>(vUNIT->a_eUnitTYPE());
    vMSG->m_lUnitID = vUNIT->a_lUnitID();
    if (vGOAL) {
        vMSG->m_btGoalType = static_cast<std::uint8_t>(vGOAL->a_eUnitTYPE());
        vMSG->m_lGoalID = vGOAL->a_lUnitID();
    } else {
        vMSG->m_btGoalType = kNoGoalType;
        vMSG->m_lGoalID = 0;
    }
    const glm::vec3 vPOS = PositionOf(vUNIT);
    vMSG->m_fPosX = vPOS.x;
    vMSG->m_fPosY = vPOS.y;
    vMSG->m_fPosZ = vPOS.z;
    vSession->SendCS_BROADCASTING(0, vMSG);
    vUNIT->a_bRunTO(true);
}

void JQ_Netstick::OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG)
{
    if (!vMSG) {
        return;
    }
    const auto iDodge = static_cast<std::size_t>(JQ_JoyCMD::Dodge);
    // Read before the loop overwrites it. A press and its release may both arrive before the unit
    // acts, and the second command would then erase the dodge. ResetTouched is what clears it.
    const bool bDodgePending = m_vCMDs[iDodge];
    for (std::size_t i = 0; i < m_vCMDs.size(); ++i) {
        m_vCMDs[i] = i < vMSG->m_vCMDs.size() && vMSG->m_vCMDs[i];
    }
    if (bDodgePending) {
        m_vCMDs[iDodge] = true;
    }
    if (vMSG->m_btCamTYPE == static_cast<std::uint8_t>(JQ_CamTYPE::centered)) {
        if (vMSG->m_lCenterID <= 0) {
            // The centre is looked up again only when none is held or its id or type differs from
            // the command's. A failed lookup leaves null, so the next command tries once more.
            m_vCenter = nullptr;
        } else if (!m_vCenter || m_vCenter->a_lUnitID() != vMSG->m_lCenterID ||
                   static_cast<std::uint8_t>(m_vCenter->a_eUnitTYPE()) != vMSG->m_btCenterTYPE) {
            m_vCenter = vHostUI ? vHostUI->FindUNIT<JQ_UnitBase>(
                                      static_cast<JQ_UnitType>(vMSG->m_btCenterTYPE), vMSG->m_lCenterID)
                                : nullptr;
        }
    } else {
        m_vCenter = nullptr;
    }
    m_eCamTYPE = static_cast<JQ_CamTYPE>(vMSG->m_btCamTYPE);
    m_iMoveDIR = vMSG->m_iMoveDIR;
    m_iDIR = vMSG->m_iLocalDIR;
    m_fCenterDIR = vMSG->m_fCenterDIR;
    m_fCamDIR = vMSG->m_fCamDIR;
}

void JQ_Netstick::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    if (!m_vJoystickCtrl || m_bPaused) {
        return;
    }
    m_vJoystickCtrl->OnUPDATE(vHostUI, vUNIT);
    UpdateCMD(vUNIT);
}

void JQ_Netstick::OnLateUPDATE(Ref<JQ_UnitBase> vUNIT)
{
    if (!m_vJoystickCtrl || m_bPaused) {
        return;
    }
    m_vJoystickCtrl->OnLateUPDATE();
    // A second test after the late update catches what changed since OnUPDATE; when nothing did,
    // it matches the last command and sends nothing.
    UpdateCMD(vUNIT);
}

void JQ_Netstick::ResetUseNET(bool bUseNET)
{
    m_bUseNET = bUseNET;
}

bool JQ_Netstick::UseNET()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR && vResMGR->a_bOFFLINE()) {
        return false;
    }
    return m_bUseNET;
}

bool JQ_Netstick::CanUseNET()
{
    auto vNetworkCtrl = NetworkCtrl();
    return UseNET() && vNetworkCtrl && vNetworkCtrl->CanUSE(GROUP_TYPE::GAME_ROOM);
}

bool JQ_Netstick::CanUSE()
{
    return m_vJoystickCtrl ? true : UseNET();
}

bool JQ_Netstick::GetTouched(JQ_JoyCMD eCMD)
{
    const auto i = static_cast<std::size_t>(eCMD);
    // Count and None lie past the seven names and read as not touched.
    if (i >= m_vKeyNames.size()) {
        return false;
    }
    return m_vJoystickCtrl ? m_vJoystickCtrl->GetTouched(m_vKeyNames[i]) : m_vCMDs[i];
}

void JQ_Netstick::ResetTouched(JQ_JoyCMD eCMD)
{
    const auto i = static_cast<std::size_t>(eCMD);
    // Only the dodge is held in m_vCMDs across commands, so only it needs clearing; the other
    // received buttons follow the next command.
    if (eCMD == JQ_JoyCMD::Dodge) {
        m_vCMDs[i] = false;
    }
    if (i < m_vKeyNames.size() && m_vJoystickCtrl) {
        m_vJoystickCtrl->ResetTouched(m_vKeyNames[i]);
    }
}

int JQ_Netstick::GetMoveDIR()
{
    if (!m_vJoystickCtrl) {
        return m_iMoveDIR;
    }
    return m_vJoystickCtrl->a_iDIR();
}

void JQ_Netstick::ReleaseALL()
{
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->ReleaseALL();
    }
}

void JQ_Netstick::ReleaseDIR()
{
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->ReleaseDIR();
    }
}

void JQ_Netstick::ResetCamera(Ref<JQ_CameraCtrl> vCameraCtrl)
{
    m_vCameraCtrl = std::move(vCameraCtrl);
}

void JQ_Netstick::ResetSKILL(JQ_SkillSLOT eIndex, Shared<JQ_CharSkillBase> vSKILL, bool isTutorialStage)
{
    if (!m_vJoystickCtrl) {
        return;
    }
    // The tutorial flag is set before the joystick receives the skill; an empty skill is passed on
    // to the slot as it is.
    if (vSKILL) {
        vSKILL->a_UseTutorial(isTutorialStage);
    }
    m_vJoystickCtrl->ResetSKILL(static_cast<int>(eIndex), vSKILL);
}

void JQ_Netstick::ResetTutorialPad(JQ_TutorialStageType eType, JQ_SkillSLOT eIndex,
                                   Shared<JQ_CharSkillBase> vSKILL)
{
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->ResetPad(eType, static_cast<int>(eIndex), vSKILL);
    }
}

void JQ_Netstick::ResetJoystickCtrl(Ref<JQ_JoystickCtrl> vJoystickCtrl)
{
    m_vJoystickCtrl = std::move(vJoystickCtrl);
}

void JQ_Netstick::EnableJoystickCtrl(bool bEnable)
{
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->EnableJoystickCtrl(bEnable);
    }
}

void JQ_Netstick::ResetJoystickVisible(bool bVisible)
{
    if (m_vJoystickCtrl) {
        m_vJoystickCtrl->ResetVisible(bVisible);
    }
}

void JQ_Netstick::RunTO(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL)
{
    if (!vUNIT) {
        return;
    }
    if (UseNET()) {
        SendCC_RUN_TO(vUNIT, vGOAL);
    } else {
        vUNIT->RunTO(vGOAL);
    }
}
