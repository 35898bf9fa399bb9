#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_FormulaDB.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillStatus.h"
#include "game/data/model/JQ_SkillType.h"
#include "game/units/JQ_RelationType.h"

class JQ_AnimatableUnit;
class JQ_SkillBaseData;
class JQ_UIBaseEx;
class JQ_UnitBase;

using engine::Ref;
using engine::Shared;

// Every skill in play: its cool-down and overforce timers, the range and target
// checks, the series of follow-up skills made once at set-up, and the blends (variants
// of its animation and damage). The row comes from the subclasses; without one every
// answer is the neutral one. A record, so another player's skills ride a callback.
class JQ_SkillBase : public JQ_FormulaDB, public engine::Record {
    ENGINE_CLASS(JQ_SkillBase, engine::Record)
public:
    using SeriesMap = engine::OrderedMap<int, Shared<JQ_SkillBase>>;
    using GrabMap = engine::OrderedMap<int, int>;

    static constexpr int m_iReturnSkillID = 11000000;
    static constexpr int m_iMoveSkillID = 10000000;

    // The shared return and move skills, made on first use and kept for the process;
    // none while their rows are missing.
    static Shared<JQ_SkillBase> GetReturnSkill();
    static Shared<JQ_SkillBase> GetMoveSkill();
    // The move or return skill of that id; none for any other id.
    static Shared<JQ_SkillBase> FindCommonSKILL(int iID);

    // Direction weight x (horizontal direction to the target . vDIR) + the target's
    // select weight - fDistance. Made for JQ_AnimatableUnit.
    template <class T>
    float GetTargetPriority(Ref<JQ_AnimatableUnit> vUnit, Ref<T> vTarget, glm::vec3 vPOS, glm::vec3 vDIR,
                            float fDistance);
    virtual bool CheckDIR(glm::vec3 vUnitDIR, glm::vec3 vTargetDIR);
    virtual bool CheckDASH(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget);
    virtual bool HasSERIES(const Shared<JQ_SkillBase>& vHostSKILL, int iSeriesID);
    virtual void RegSERIES(const Shared<JQ_SkillBase>& vHostSKILL, const Shared<JQ_SkillBase>& vSeriesSKILL);
    // Builds the whole chain of follow-up skills into this skill's series map.
    virtual void InitSERIES();
    // Sets the next skill of this link and makes and registers the one after it.
    virtual Shared<JQ_SkillBase> CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL);
    // The targets of one use, best first; empty for none. Made for JQ_AnimatableUnit.
    template <class T>
    std::vector<Ref<T>> PickTargets(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_AnimatableUnit> vUnit, glm::vec3 vPOS,
                                    glm::vec3 vDIR, float fRangeMIN, float fRangeMAX, bool bCheckAdvRate,
                                    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT);
    virtual JQ_SkillStatus GetStatus(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget,
                                     bool bApplyRevise);
    virtual bool CheckTarget(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget);

    // Timers, in seconds of game time.
    virtual void Invoke();
    virtual void AncientGroupTime();
    virtual void AncinetFirstReuseTime();
    virtual void UpdateTime();
    virtual void Update();

    // Blends and combos.
    virtual void InitBlend();
    virtual Shared<GrabMap> GetGrabBlends();
    virtual JQ_SkillGroup GetSkillGROUP();
    virtual JQ_ElementType GetElementType();
    virtual JQ_RelationType GetTargetType();
    virtual JQ_SkillType GetSkillType();
    virtual int GetHostSkillID();
    virtual int GetSKILLID();
    virtual int GetAnimState();
    virtual int GetGrabCount();
    virtual float GetBlendRate();
    virtual int GetBlend();
    virtual Shared<JQ_SkillBase> GetNextSKILL();
    virtual bool ResetGrabBlend(Ref<JQ_AnimatableUnit> vTarget);
    virtual bool CheckGrabBlend(Ref<JQ_AnimatableUnit> vTarget);

    virtual bool IsReturnSKILL();
    virtual bool IsRunToSKILL();
    virtual bool IsMoveSKILL();
    virtual bool IsAdvSKILL();
    virtual bool IsFixDIR();
    virtual bool IsReTARGET();
    virtual bool NeedLastHIT();
    virtual float GetDirCosMAX();
    virtual float GetDirCosMIN();
    virtual float GetDirWeight();
    virtual float GetReviseMIN();
    virtual float GetReviseMAX();
    virtual float GetRangeMIN();
    virtual float GetRangeMAX();
    virtual float GetReuseTime();
    virtual float GetOverforceChargingTime();
    virtual float GetDelay();
    virtual int GetRate();
    virtual bool CanBreak();
    virtual bool IsReady();
    virtual float ResetCoolTime();
    virtual float GetOverforceRate();
    virtual bool a_bAncient();
    virtual Shared<JQ_SkillBaseData> a_vSkillBaseData();
    virtual float a_fReuseTime();
    virtual float a_fOverforceCoolTime();
    virtual bool a_bImmortal();
    virtual int a_iID();

    // Made on the first registration; none until then.
    const Shared<SeriesMap>& a_dicSERIES() const { return m_dicSERIES; }
    bool a_UseTutorial() const { return m_bUseTutorial; }
    void a_UseTutorial(bool bUseTutorial) { m_bUseTutorial = bUseTutorial; }

protected:
    // The frame's game-time delta; 0 without a clock.
    static float GameDelta();
    // This skill as a shared record; none while it is not held by one.
    Shared<JQ_SkillBase> Self();

    float m_fReuseTime = 0.0f;
    int m_iBlendINDEX = 0;
    float m_fOverforceCoolTime = 0.0f;
    float m_fOverforceRate = 1.0f;
    Shared<SeriesMap> m_dicSERIES;
    // A link, not an owner: the series map of the head skill owns the chain, and a
    // repeating skill names itself.
    Ref<JQ_SkillBase> m_vNEXT;
    bool m_bUseTutorial = false;

private:
    static inline Shared<JQ_SkillBase> m_vReturnSkill;
    static inline Shared<JQ_SkillBase> m_vMoveSkill;
};
