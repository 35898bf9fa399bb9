#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/NameHash.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/data/model/JQ_SkillStatus.h"
#include "game/units/JQ_UnitBase.h"

namespace engine {
class Animator;
}

class JQ_CutsceneCtrl;
class JQ_GrabCtrl;
class JQ_Grip;
class JQ_GripCtrl;
class JQ_Netstick;
class JQ_UIBaseEx;
class JQ_UIBaseMMO;
class CC_JOYCMD;
class CC_UNIT_DATA;

enum class JQ_JoyCMD : std::uint8_t;
enum class JQ_SkillSLOT : std::uint8_t;

// A unit whose model plays an animation state machine. It arbitrates requests for a new
// state by priority, feeds the winner to the model through "m_iAnimState", "m_fBlend"
// and "m_bBlock", reads back the state the model reached and reacts to each change. It
// also carries the unit's skills in play, its AI, target checks, grabs, network stick
// and fixed location.
class JQ_AnimatableUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_AnimatableUnit, JQ_UnitBase)
public:
    using AnimPair = std::pair<int, int>;

    // State codes.
    static constexpr int m_iAnimNone = -1;
    static constexpr int m_iAnimIdle = 0;
    static constexpr int m_iAnimEmote = 50;
    static constexpr int m_iAnimSpawn = 100;
    static constexpr int m_iAnimUI = 110;
    static constexpr int m_iAnimUISit = 120;
    static constexpr int m_iAnimUIEnter = 130;
    static constexpr int m_iAnimUIExit = 140;
    static constexpr int m_iAnimUIAction = 150;
    static constexpr int m_iAnimUISitAction = 160;
    static constexpr int m_iAnimAttack = 200;
    static constexpr int m_iAnimGrab = 210;
    static constexpr int m_iAnimSkill = 220;
    static constexpr int m_iAnimHit = 300;
    static constexpr int m_iAnimDoHit = 301;
    static constexpr int m_iAnimPowerHit = 305;
    static constexpr int m_iAnimDoPowerHit = 306;
    static constexpr int m_iAnimGrabHit = 310;
    static constexpr int m_iAnimDie = 400;
    static constexpr int m_iAnimDead = 410;
    static constexpr int m_iAnimCancel = 500;
    // Keeps the blend already requested.
    static constexpr int m_iBlendNone = -1;

    static constexpr float m_fLastHitDelay = 2.0f;
    static constexpr float m_fAIDelay = 1.2f;
    static constexpr float m_fPickTargetDelay = 2.0f;

    // Registers one state (first registration of a code or tag wins), or a whole list
    // once per ready flag.
    static void InitAnimState(AnimPair vPair);
    static void InitAnimState(bool& bReady, const std::vector<AnimPair>& vPairs);

    JQ_AnimatableUnit();

    // ---- Overrides of the unit base, in slot order ----
    void ClearAI() override;
    bool OnNetSKILL(Shared<CC_UNIT_DATA> vMSG) override;
    bool CanRevPOS() override;
    bool DoDIE() override;
    // Binds the new mesh to this unit's skeleton by the pack's bone ids.
    bool ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                   std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls) override;
    using JQ_UnitBase::ResetMesh;
    bool CanAttachDamageCtrl() override;
    bool CanRenderDynamicCtrl() override;
    bool CanRenderDynamicGuildInfo() override;
    DamageResult CheckAnimHit(int iAnimHit, DamageResult eDefault) override;
    void ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS, glm::vec3 vPOS,
                 glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend) override;
    void RunTO(Ref<JQ_AnimatableUnit> vTO) override;
    void OnPreUPDATE() override;
    void OnUPDATE() override;
    void OnPostUPDATE() override;
    void OnLateUPDATE() override;
    JQ_HitResult OnHIT(Ref<JQ_ColliderCtrl> vAttack) override;
    // Both the active and the lazy state allow control.
    bool CanControl() override;
    bool CanDefend(bool bAncient) override;
    bool CanAttack() override;
    bool IsDead() override;
    std::optional<std::vector<int>> GetAvailGrab(Shared<engine::OrderedMap<int, int>> dicBlends,
                                                 int iCountMAX) override;
    void BlockByPowerHIT() override;
    void ReleaseBLOCK() override;
    Shared<JQ_SkillBase> a_vActiveSkill() const override;
    Shared<JQ_SkillBase> a_vAISkill() const override;
    int a_iLastHitSKILL() const override;
    int a_iLastHitUNIT() const override;

    // ---- Slots of this layer, in order ----
    virtual void InitBones();
    virtual void InitGrabs();
    virtual bool IsActiveGrab(Ref<JQ_GrabCtrl> vGrab);
    virtual bool IsGrab(int iAnimState);
    virtual bool UpdateGrabTarget();
    virtual bool DoGrabHit(glm::vec3 vAttack, int iBlend);
    virtual void LateUpdateGrab();
    // Grabbing, being grabbed and the spawn animation take control away.
    virtual bool CanControl(int iAnimState);
    virtual bool CanUseNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR);
    // Decides who drives the unit this frame: its stick or its AI.
    virtual void UpdateAnimation();
    virtual void UpdateNetstick(JQ_JoyCMD eJoyCMD, int iMoveDIR);
    virtual void UpdateNetstickDIR(int iMoveDIR);
    virtual void DoJoyCMD(JQ_JoyCMD eJoyCMD);
    virtual void DoATTACK();
    virtual void DoSKILL1();
    virtual void DoSKILL2();
    virtual void DoSKILL3();
    virtual void DoSKILL4();
    virtual void DoCRAZE();
    virtual JQ_JoyCMD GetJoyCMD();
    virtual JQ_JoyCMD GetSkillJoyCMD(Shared<JQ_SkillBase> vSkill);
    virtual void UpdateSKILLs();
    // The AI step; answers the chosen target.
    virtual Ref<JQ_AnimatableUnit> UpdateAI();
    using JQ_UnitBase::LookAt;
    virtual void LookAt(Ref<JQ_AnimatableUnit> vTarget);
    // The skill the record proposes to the AI.
    virtual Shared<JQ_SkillBase> PickSkill();
    // Makes vSkill the chosen skill and picks its target.
    virtual void PickSkill(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill, bool bApplyRevise,
                           bool bCheckAdvRate);
    // Whether an auto-playing unit that found no target should go home.
    virtual bool IsFixLocation();
    // Hands the chosen skill to the game room; without network play it stays chosen.
    virtual void ResetNetSKILL();
    virtual bool InvokeSkillWithoutTarget();
    virtual void InvokeSkill(int iAIIndex);
    // A button press for a slot; true when the press is used up.
    virtual bool InvokeSkill(JQ_SkillSLOT eSlot);
    // Starts the chosen skill on its target.
    virtual bool InvokeSkill(Ref<JQ_UIBaseEx> vHostUI);
    virtual bool InvokeGrab(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                            Ref<JQ_AnimatableUnit> vTarget);
    virtual JQ_SkillStatus CanUseSkill(Shared<JQ_SkillBase> vSkill, Ref<JQ_AnimatableUnit> vTarget,
                                       JQ_SkillStatus eStatus);
    // Whether ranges narrow by the skill's revise values; only a moving unit says yes.
    virtual bool ApplyRevise();
    // The target when it is still good for the skill, else none.
    virtual Ref<JQ_AnimatableUnit> CheckTarget(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                               Ref<JQ_AnimatableUnit> vTarget);
    virtual Ref<JQ_AnimatableUnit> CheckTarget(Shared<JQ_SkillBase> vSkill, Ref<JQ_AnimatableUnit> vTarget);
    virtual float GetAIDelay();
    virtual void UpdateLastHIT();
    virtual void UpdateActiveAnimState();
    virtual bool DoSERIES();
    virtual bool OnEndSKILL();
    virtual void OnChangeActiveAnimState(int iActiveAnimState);
    virtual void OnChangeLazeAnimState(int iLazeAnimState);
    virtual void SetAnimState(int iAnimState);
    virtual void SetBlend(int iBlend);
    virtual void SetBlock(bool bBlock);
    virtual int GetAnimPriority(int iAnimState);
    virtual int GetCurrentAnimState();
    virtual int GetNextAnimState();
    virtual int GetAnimStateFromTag(int iTag);
    // Animation event: a breakable skill may be cut short at the end of this frame.
    virtual void CheckSkillBreak();
    virtual engine::Routine DoCheckSkillBreak();
    virtual bool CanSkillBreak();
    virtual bool CheckRunTO();
    // Requests Cancel at the end of this frame.
    virtual engine::Routine CancelAnimation();
    virtual void ApplyJoyDIR();
    virtual Ref<JQ_GripCtrl> OnGrab(Ref<engine::Object> vDATA);
    virtual Shared<JQ_Grip> OnGrabPull(int iGrab);
    virtual void ReleaseGrab(int iGrab);
    virtual void ReleasePull(int iGrab);
    virtual void ReleaseAllGrab();
    virtual void CheckGrabFall();
    virtual void ExecFX(Ref<engine::Object> vDATA);
    virtual void AncientExecFX(Ref<engine::Object> vDATA);
    virtual void EnableNavAgent(bool bEnable);
    virtual void OnDEAD();
    // A peer's stick command for this unit: its position, then its stick.
    virtual void OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG);
    virtual void OnFinishGrip(Shared<JQ_Grip> vGrip);
    virtual bool NeedReTARGET(Shared<JQ_SkillBase> vSKILL);
    // The one way to ask for a new state; blend -1 keeps the requested blend.
    virtual bool ResetAnimation(int iAnimState, int iBlend);
    // Takes the stick as its own, facing as the unit faces.
    virtual void ResetNetstick(Shared<JQ_Netstick> vNetstick);
    virtual void EnableNAV();
    virtual void DisableNAV();
    // False when the target is to be dropped now.
    virtual bool CheckResetTarget();
    virtual bool IsBlocked();
    virtual bool IsBlocked(int iAnimState);

    // ---- Outside the slots ----
    // The unit's home, where the return skill leads.
    void PickAutoTarget(glm::vec3 vTargetPOS);
    void OnEntryFixLocation();
    void OnDestroyFixLocation();
    // Animation event: says one line of the speech list.
    void Speech();
    void AncinetGroupTime();

    // ---- Properties ----
    bool a_bIsAutoUNIT() const { return m_bIsAutoUNIT; }
    void a_bIsAutoUNIT(bool bIsAutoUNIT) { m_bIsAutoUNIT = bIsAutoUNIT; }
    const Shared<JQ_Netstick>& a_vNetstick() const { return m_vNetstick; }
    const Ref<JQ_CutsceneCtrl>& a_vCutsceneCtrl() const { return m_vCutsceneCtrl; }
    void a_vCutsceneCtrl(Ref<JQ_CutsceneCtrl> vCutsceneCtrl) { m_vCutsceneCtrl = std::move(vCutsceneCtrl); }
    bool a_IsFixLoaction() const;
    const Ref<engine::Animator>& a_vAnimator() const { return m_vAnimator; }
    int a_iActiveAnimState() const { return m_iActiveAnimState; }
    int a_iLazeAnimState() const { return m_iLazeAnimState; }
    int a_iCurAnimState() const { return m_iCurAnimState; }
    int a_iCurBlend() const { return m_iCurBlend; }
    bool a_bIsSpawnANI() const { return m_bIsSpawnANI; }
    JQ_SkillStatus a_eAISkill() const { return m_eAISkill; }
    const Ref<JQ_AnimatableUnit>& a_vTarget() const { return m_vTarget; }
    const Ref<JQ_AnimatableUnit>& a_vActiveTarget() const { return m_vActiveTarget; }
    float a_fAITime() const { return m_fAITime; }
    const std::vector<Ref<JQ_GrabCtrl>>& a_vGrabs() const { return m_vGrabs; }
    const std::vector<Ref<JQ_GrabCtrl>>& a_vSortedGrabs() const { return m_vSortedGrabs; }

protected:
    void OnCreate() override;

    // Class-wide tables, shared by every unit of the process.
    static inline const int m_iParamAnimState = engine::NameHash("m_iAnimState");
    static inline const int m_iParamBlend = engine::NameHash("m_fBlend");
    static inline const int m_iParamBlock = engine::NameHash("m_bBlock");
    static inline engine::OrderedMap<int, int> m_dicAnimPriority;
    static inline engine::OrderedMap<int, int> m_dicAnimState;
    static inline engine::OrderedMap<int, int> m_dicAnimTag;
    static inline bool m_bCommonAnimStateReady = false;
    static const std::vector<AnimPair> m_vCommonAnimState;

    bool m_bIsAutoUNIT = false;
    Ref<engine::Object> m_vFixLocationOBJ;
    std::vector<Ref<JQ_GrabCtrl>> m_vGrabs;
    Ref<engine::Object> m_vRootBone;
    std::vector<int> m_vGrabHit;
    std::vector<std::string> m_vSpeechList;
    Ref<engine::Object> m_vFixLocation;
    bool m_bCanBeDieOnGrabHit = false;
    bool m_bUsingResetTarget = false;
    float m_fResetTargetTime = 6.0f;
    int m_fResetTargetRate = 100;
    float m_fResetTargetTimeleft = 0.0f;
    int m_iActiveAnimState = -1;
    int m_iLazeAnimState = -1;
    int m_iAnimState = -1;
    int m_iBlend = 0;
    bool m_bCurBlock = false;
    bool m_bBlock = false;
    int m_iCurAnimState = -1;
    int m_iCurBlend = 0;
    int m_iNetstickDIR = -1;
    int m_iLastHitSKILL = 0;
    int m_iLastHitUNIT = 0;
    engine::OrderedMap<int, Ref<engine::Object>> m_dicBONES;
    std::vector<Ref<JQ_GrabCtrl>> m_vSortedGrabs;
    Shared<JQ_Netstick> m_vNetstick;
    Ref<engine::Animator> m_vAnimator;
    JQ_SkillStatus m_eAISkill = JQ_SkillStatus::None;
    Shared<JQ_SkillBase> m_vAISkill;
    Ref<JQ_AnimatableUnit> m_vTarget;
    Ref<JQ_AnimatableUnit> m_vActiveTarget;
    Shared<JQ_SkillBase> m_vActiveSkill;
    Ref<JQ_CutsceneCtrl> m_vCutsceneCtrl;
    float m_fLastHitTIME = 0.0f;
    float m_fAITime = 0.0f;
    float m_fPickTargetTIME = 0.0f;
    bool m_bIsSpawnANI = true;
};
