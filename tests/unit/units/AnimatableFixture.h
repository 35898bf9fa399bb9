#pragma once

// A small fight for animatable units: a 3D-unit screen, a unit state machine whose
// states carry their codes as tags, skills and records whose answers a test sets, and
// units placed by relation.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/net/JQ_JoyCMD.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {

// A skill whose every answer is a field.
class TestSkill : public JQ_SkillBase {
public:
    int iID = 1;
    int iAnimState = JQ_AnimatableUnit::m_iAnimSkill;
    int iBlend = 0;
    bool bCanBreak = false;
    bool bReTarget = false;
    bool bNeedLastHit = false;
    bool bFixDIR = false;
    bool bAdv = false;
    int iGrabCount = 0;
    float fDelay = 0.0f;
    float fReuse = 0.0f;
    float fRangeMin = 0.0f;
    float fRangeMax = 10.0f;
    float fDirWeight = 0.0f;
    float fCosMin = -1.0f;
    float fCosMax = 1.0f;
    int iRate = 1;
    JQ_RelationType eTarget = JQ_RelationType::enemy;
    JQ_SkillGroup eGroup = JQ_SkillGroup::None;
    Shared<JQ_SkillBase> vNext;
    Shared<GrabMap> dicGrabs;
    int iAncientGroupTimes = 0;

    int a_iID() override { return iID; }
    int GetAnimState() override { return iAnimState; }
    int GetBlend() override { return iBlend; }
    bool CanBreak() override { return bCanBreak; }
    bool IsReTARGET() override { return bReTarget; }
    bool NeedLastHIT() override { return bNeedLastHit; }
    bool IsFixDIR() override { return bFixDIR; }
    bool IsAdvSKILL() override { return bAdv; }
    int GetGrabCount() override { return iGrabCount; }
    float GetDelay() override { return fDelay; }
    float GetReuseTime() override { return fReuse; }
    float GetRangeMIN() override { return fRangeMin; }
    float GetRangeMAX() override { return fRangeMax; }
    float GetDirWeight() override { return fDirWeight; }
    float GetDirCosMIN() override { return fCosMin; }
    float GetDirCosMAX() override { return fCosMax; }
    int GetRate() override { return iRate; }
    JQ_RelationType GetTargetType() override { return eTarget; }
    JQ_SkillGroup GetSkillGROUP() override { return eGroup; }
    Shared<JQ_SkillBase> GetNextSKILL() override { return vNext; }
    Shared<GrabMap> GetGrabBlends() override { return dicGrabs; }
    void AncientGroupTime() override { ++iAncientGroupTimes; }
};

// A record with HP, a seek range and the skills a test hands it.
class TestRecord : public JQ_UnitBaseDB {
public:
    std::array<Shared<JQ_SkillBase>, 5> vSlots{};
    SkillList vAutos;
    // Follow-up steps of series, known by id only.
    SkillList vSeries;
    float fSeekRange = 20.0f;
    float fReturnRange = 0.0f;
    float fSelectWeight = 0.0f;
    // False for a part of the ground, such as a spike trap.
    bool bCanAttack = true;

    int GetSTAT(JQ_StatType eType) override { return eType == JQ_StatType::HP ? 1000 : 0; }
    Shared<JQ_SkillBase> GetSKILL(JQ_SkillSLOT eSlot) override
    {
        const auto i = static_cast<std::size_t>(eSlot);
        return i < vSlots.size() ? vSlots[i] : nullptr;
    }
    Shared<JQ_SkillBase> FindSKILL(int iID) override
    {
        for (const auto& vSkill : vSlots) {
            if (vSkill && vSkill->a_iID() == iID) {
                return vSkill;
            }
        }
        for (const auto* vList : {&vAutos, &vSeries}) {
            for (const auto& vSkill : *vList) {
                if (vSkill && vSkill->a_iID() == iID) {
                    return vSkill;
                }
            }
        }
        return JQ_SkillBase::FindCommonSKILL(iID);
    }
    SkillList GetAutoSKILLs() override { return vAutos; }
    SkillList GetActiveSKILLs() override
    {
        SkillList vAll = vAutos;
        vAll.insert(vAll.end(), vSlots.begin(), vSlots.end());
        return vAll;
    }
    float GetSeekRange() override { return fSeekRange; }
    float GetReturnRange() override { return fReturnRange; }
    float GetSelectWeight() override { return fSelectWeight; }
    bool CanAttack() override { return bCanAttack; }
    void ResetSKILLs(int iAI) override {}
};

// A stick whose buttons and direction a test sets.
class TestNetstick : public JQ_Netstick {
public:
    bool bCanUse = true;
    int iMoveDIR = -1;
    std::vector<JQ_JoyCMD> vTouched;

    bool CanUSE() override { return bCanUse; }
    int GetMoveDIR() override { return iMoveDIR; }
    bool GetTouched(JQ_JoyCMD eCMD) override
    {
        return std::find(vTouched.begin(), vTouched.end(), eCMD) != vTouched.end();
    }
    void ResetTouched(JQ_JoyCMD eCMD) override { std::erase(vTouched, eCMD); }
};

// A screen of a chosen stage type.
class JQ_TestUnitScreen : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_TestUnitScreen, JQ_UIBaseEx)
public:
    JQ_StageType eStageType = JQ_StageType::mission;
    JQ_StageType a_eStageType() override { return eStageType; }
};

// An animatable unit whose chosen skill a test can set as the AI would. With network
// play its snapshots are kept here instead of going to a game room.
class JQ_TestAnimatable : public JQ_AnimatableUnit {
    ENGINE_CLASS(JQ_TestAnimatable, JQ_AnimatableUnit)
public:
    void Choose(Shared<JQ_SkillBase> vSkill, Ref<JQ_AnimatableUnit> vTarget)
    {
        m_vAISkill = std::move(vSkill);
        m_vTarget = std::move(vTarget);
    }
    void SendCC_UNIT(bool bDeleted, bool bCheckREV) override
    {
        if (JQ_UIBase::a_bCanUseNET() && !(bCheckREV && CanREV())) {
            vSent.push_back(GetCC_UNIT_DATA());
        }
    }
    using JQ_AnimatableUnit::SendCC_UNIT;

    std::vector<Shared<CC_UNIT_DATA>> vSent;
};

inline Shared<TestSkill> MakeSkill(int iID, int iAnimState = JQ_AnimatableUnit::m_iAnimSkill)
{
    auto vSkill = Shared<TestSkill>::Make();
    vSkill->iID = iID;
    vSkill->iAnimState = iAnimState;
    return vSkill;
}

// A spawn row giving a unit its relation and its kind of movement.
inline Shared<JQ_SpawnData> MakeSpawn(JQ_RelationType eRelation, JQ_SpawnType eType, int iAdvRate = 0)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", "1");
    JQ_JSONCtrl::SetData(vNode, "btRelationType", std::to_string(static_cast<int>(eRelation)));
    JQ_JSONCtrl::SetData(vNode, "btType", std::to_string(static_cast<int>(eType)));
    JQ_JSONCtrl::SetData(vNode, "iAdvRate", std::to_string(iAdvRate));
    auto vRow = JQ_ChartData::CreateChartData(JQ_ChartType::Spawn).As<JQ_SpawnData>();
    vRow->Load(vNode);
    return vRow;
}

// The state machine every test unit plays: each code of the unit layer is a state
// tagged with it, entered at once from anywhere while "m_iAnimState" asks for it, and
// left for Idle at its clip's end (Die for Dead; a power hit only once unblocked).
inline Shared<engine::AnimatorGraph> MakeUnitGraph()
{
    using engine::AnimatorState;
    using engine::AnimatorTransition;
    auto vGraph = Shared<engine::AnimatorGraph>::Make("test_unit");
    vGraph->AddParameter("m_iAnimState", "int", -1.0f);
    vGraph->AddParameter("m_fBlend", "float");
    vGraph->AddParameter("m_bBlock", "bool");
    struct Code {
        int iCode;
        const char* strClip;
    };
    const std::vector<Code> vCodes = {{0, "idle"},    {50, "emote"}, {100, "spawn"}, {110, "ui"},
                                      {200, "swing"}, {210, "grab"}, {220, "skill"}, {300, "hit"},
                                      {301, "hit"},   {305, "hit"},  {306, "hit"},   {310, "held"},
                                      {400, "die"},   {410, "dead"}, {500, "cancel"}};
    for (const auto& [iCode, strClip] : vCodes) {
        const std::string strName = "S" + std::to_string(iCode);
        vGraph->AddState({.name = strName, .tag = std::to_string(iCode), .clips = {strClip}});
        if (iCode != 0) {
            vGraph->AddAnyStateTransition(
                AnimatorTransition::To(strName).When("m_iAnimState", "==", static_cast<float>(iCode)));
        }
    }
    vGraph->SetDefaultState("S0");
    for (const auto& [iCode, strClip] : vCodes) {
        const std::string strName = "S" + std::to_string(iCode);
        if (iCode == 0 || iCode == 110 || iCode == 410) {
            continue;
        }
        auto vEnd = AnimatorTransition::To(iCode == 400 ? "S410" : "S0").AtExitTime(1.0f);
        if (iCode == 305 || iCode == 306) {
            vEnd = vEnd.When("m_bBlock", "==", 0.0f);
        }
        vGraph->AddTransition(strName, vEnd);
    }
    return vGraph;
}

inline std::vector<Shared<engine::AnimationClip>> MakeUnitClips()
{
    std::vector<Shared<engine::AnimationClip>> vClips;
    for (const auto& [strName, fLength] : std::vector<std::pair<std::string, float>>{{"idle", 2.0f},
                                                                                     {"spawn", 0.5f},
                                                                                     {"swing", 0.5f},
                                                                                     {"grab", 0.5f},
                                                                                     {"skill", 0.5f},
                                                                                     {"hit", 0.3f},
                                                                                     {"held", 0.5f},
                                                                                     {"die", 0.3f},
                                                                                     {"dead", 1.0f},
                                                                                     {"cancel", 0.1f}}) {
        vClips.push_back(Shared<engine::AnimationClip>::Make(strName, fLength, strName == "idle"));
    }
    return vClips;
}

class AnimatableTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_TestUnitScreen>();
        ASSERT_TRUE(JQ_TimeMGR::a_inst());
        m_vGraph = MakeUnitGraph();
    }

    using Configure = std::function<void(const Ref<JQ_TestAnimatable>&)>;

    // A registered unit standing at vPOS and facing +z; its first state is iSpawnState.
    // vConfigure sets what its template would, before the unit is created.
    Ref<JQ_TestAnimatable> MakeUnit(const std::string& strName, JQ_RelationType eRelation, glm::vec3 vPOS,
                                    Shared<TestRecord> vRecord = nullptr, int iSpawnState = 0,
                                    JQ_SpawnType eSpawnType = JQ_SpawnType::Moveable, bool bAnimator = true,
                                    const Configure& vConfigure = nullptr, int iAdvRate = 0)
    {
        auto vObject = engine::Object::Create(strName);
        vObject->SetActive(false);
        if (bAnimator) {
            auto vAnimator = vObject->AddComponent<engine::Animator>();
            vAnimator->SetGraph(m_vGraph);
            vAnimator->SetClips(MakeUnitClips());
        }
        auto vUnit = vObject->AddComponent<JQ_TestAnimatable>();
        if (vConfigure) {
            vConfigure(vUnit);
        }
        vObject->SetActive(true);
        if (!vRecord) {
            vRecord = Shared<TestRecord>::Make();
        }
        vUnit->a_vROOT(vObject);
        vUnit->ResetDB(vRecord, MakeSpawn(eRelation, eSpawnType, iAdvRate), vPOS, vPOS, glm::vec3(0.0f),
                       iSpawnState, 0);
        vUnit->RegUNIT(0);
        return vUnit;
    }

    // A described field of a component, for what only templates set.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    // The common move (10000000) and return (11000000) skill rows, without animation.
    static void PushCommonSkillRows()
    {
        auto vTable = JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::CharSkill);
        for (const char* strID : {"10000000", "11000000"}) {
            auto vNode = engine::Json::Object();
            JQ_JSONCtrl::SetData(vNode, "iID", strID);
            JQ_JSONCtrl::SetData(vNode, "btTargetType", "2");
            auto vRow = JQ_ChartData::CreateChartData(JQ_ChartType::CharSkill);
            vRow->Load(vNode);
            vTable->PushData(vRow);
        }
    }

    // Runs frames until the unit's model is in the state; the seconds that took, or -1.
    float FramesUntilState(const Ref<JQ_AnimatableUnit>& vUnit, int iAnimState, float fLimit)
    {
        for (float fTime = 0.0f; fTime < fLimit; fTime += 1.0f / 60.0f) {
            Frames(1);
            if (vUnit->a_iActiveAnimState() == iAnimState) {
                return fTime + 1.0f / 60.0f;
            }
        }
        return -1.0f;
    }

    // Asks for a state and runs one frame, after which the model is in it.
    void Enter(const Ref<JQ_AnimatableUnit>& vUnit, int iAnimState)
    {
        vUnit->ResetAnimation(iAnimState, 0);
        Frames(1);
    }

    Ref<JQ_TestUnitScreen> m_vScreen;
    Shared<engine::AnimatorGraph> m_vGraph;
};

} // namespace solvane::testing
