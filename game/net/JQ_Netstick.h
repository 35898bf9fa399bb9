#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/net/JQ_JoyCMD.h"
#include "game/units/JQ_CamTYPE.h"

class JQ_AnimatableUnit;
class JQ_CameraCtrl;
class JQ_CharSkillBase;
class JQ_JoystickCtrl;
class JQ_UIBaseEx;
class JQ_UIBaseMMO;
class JQ_UnitBase;
class CC_JOYCMD;

enum class JQ_SkillSLOT : std::uint8_t;
enum class JQ_TutorialStageType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// Keeps a character's stick input in step across the game room. The local stick reads
// the on-screen joystick and the follow camera and relays the whole command whenever
// something peers must know has changed; a remote character's stick has neither and
// answers the unit's questions from the last command it received.
class JQ_Netstick {
public:
    // The joystick's button names, by JQ_JoyCMD.
    static constexpr std::array<const char*, 7> m_vKeyNames{"Attack", "Skill1", "Skill2", "Skill3",
                                                            "Skill4", "Craze",  "Dodge"};
    // Facing steps of a full turn, 5 degrees each.
    static constexpr int m_iDirectionCount = 72;

    JQ_Netstick();
    virtual ~JQ_Netstick() = default;

    // Sends the command when the change test or the movement asks for it.
    virtual void UpdateCMD(Ref<JQ_UnitBase> vUNIT);
    // The camera or a button differs from the last sent command.
    virtual bool CheckCMD();
    // The facing step, 0 to 71, of a rotation for a unit standing at vPOS.
    virtual int CalcLocalDIR(glm::quat vDIR, glm::vec3 vPOS);
    virtual void SendCC_JOYCMD(Ref<JQ_UnitBase> vUNIT);
    // Relays the run to the whole room; the run starts when the relayed body comes back.
    virtual void SendCC_RUN_TO(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL);
    // Takes a received command; a pending dodge stays pending until the unit acts on it.
    virtual void OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG);
    virtual void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT);
    virtual void OnLateUPDATE(Ref<JQ_UnitBase> vUNIT);
    virtual void ResetUseNET(bool bUseNET);
    // The stick works over the network and the game room is logged in.
    virtual bool CanUseNET();
    // The stick works over the network; never while the game runs offline.
    virtual bool UseNET();
    virtual bool CanUSE();
    virtual bool GetTouched(JQ_JoyCMD eCMD);
    // The facing rotation for a unit at vPOS.
    virtual glm::quat GetDIR(glm::vec3 vPOS);
    // The direction step the stick is pushed to; -1 when released.
    virtual int GetMoveDIR();
    virtual void InitDIR(glm::quat vDIR, glm::vec3 vPOS);
    // As InitDIR; the step also counts as already sent.
    virtual void ResetDIR(glm::quat vDIR, glm::vec3 vPOS);
    virtual void ReleaseALL();
    virtual void ReleaseDIR();
    virtual void ResetTouched(JQ_JoyCMD eCMD);
    virtual void ResetCamera(Ref<JQ_CameraCtrl> vCameraCtrl);
    virtual void ResetSKILL(JQ_SkillSLOT eIndex, Shared<JQ_CharSkillBase> vSKILL, bool isTutorialStage);
    virtual void ResetJoystickCtrl(Ref<JQ_JoystickCtrl> vJoystickCtrl);
    virtual void EnableJoystickCtrl(bool bEnable);
    virtual void ResetJoystickVisible(bool bVisible);
    // Over the network the run goes to the room first; offline the unit runs at once.
    virtual void RunTO(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL);
    void ResetTutorialPad(JQ_TutorialStageType eType, JQ_SkillSLOT eIndex, Shared<JQ_CharSkillBase> vSKILL);

    bool a_bEnableCMD() const { return m_bEnableCMD; }
    void a_bEnableCMD(bool bEnableCMD) { m_bEnableCMD = bEnableCMD; }
    bool a_bPaused() const { return m_bPaused; }
    void a_bPaused(bool bPaused) { m_bPaused = bPaused; }
    const Ref<JQ_JoystickCtrl>& a_vJoystickCtrl() const { return m_vJoystickCtrl; }

private:
    JQ_CamTYPE CamTYPE();
    // The base angle and step that GetDIR turns into a rotation.
    float BaseDIR(glm::vec3 vPOS, int& iStep);

    bool m_bEnableCMD = false;
    Ref<JQ_JoystickCtrl> m_vJoystickCtrl;
    Ref<JQ_CameraCtrl> m_vCameraCtrl;
    Ref<JQ_UnitBase> m_vCenter;
    JQ_CamTYPE m_eCamTYPE = JQ_CamTYPE::free;
    float m_fCenterDIR = 0.0f;
    float m_fCamDIR = 0.0f;
    Shared<CC_JOYCMD> m_vJOYCMD;
    std::array<bool, 7> m_vCMDs{};
    bool m_bUseNET = false;
    int m_iMoveDIR = -1;
    int m_iDIR = 0;
    bool m_bPaused = false;
};
