/*
 * Advances a unit's decisions by one step per UpdateAI call: timers run down, the target is
 * checked, the planned skill reports its status and starts if it can, and otherwise a new plan is
 * made or the unit is sent home. m_vAISkill and m_vTarget hold the plan, while m_vActiveSkill and
 * m_vActiveTarget hold what is being performed; a started skill moves from the first pair to the
 * second. m_fAITime holds back both starting and choosing. Choosing a skill also sets its target,
 * status and overforce rate, so the four belong together.
 */
#include "game/units/JQ_AnimatableUnit.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/net/JQ_Netstick.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace {

bool IsSkillState(int iAnimState)
{
    return iAnimState == JQ_AnimatableUnit::m_iAnimAttack || iAnimState == JQ_AnimatableUnit::m_iAnimGrab ||
           iAnimState == JQ_AnimatableUnit::m_iAnimSkill;
}

// The random target reset is a local choice; the shared generator stays untouched.
engine::Random& ResetRandom()
{
    static engine::Random vRandom;
    return vRandom;
}

// Game time of this frame: 0 while the stage clock is stopped or paused.
float GameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

} // namespace

Ref<JQ_AnimatableUnit> JQ_AnimatableUnit::UpdateAI()
{
    // Under another kind of UI the step ends before the timers, so nothing counts down and the
    // plan stays as it is.
    auto vHostUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    if (!vHostUI) {
        return nullptr;
    }
    const bool bRevise = ApplyRevise();
    const float fDelta = GameDelta();
    if (m_fAITime > 0.0f) {
        m_fAITime -= fDelta;
    }
    if (m_fPickTargetTIME > 0.0f) {
        m_fPickTargetTIME -= fDelta;
    }
    const bool bCanPlay = JQ_UIBase::a_bCanPlay();
    const bool bCanUseStick = m_vNetstick && m_vNetstick->CanUSE();
    const bool bHoldDIR = m_vActiveSkill && m_vActiveSkill->IsFixDIR();

    // Targets.
    if (m_vActiveTarget) {
        // The planned target is not checked while a performed one exists. If the check clears the
        // performed target here, the planned one gets its turn in the next call.
        m_vActiveTarget = CheckTarget(m_vActiveSkill, m_vActiveTarget);
        if (m_vActiveTarget && !bHoldDIR) {
            LookAt(m_vActiveTarget);
        }
    } else if (m_vTarget) {
        // A unit that cannot walk cannot fix a wrong distance.
        if (a_eSpawnType() != JQ_SpawnType::Moveable &&
            (m_eAISkill == JQ_SkillStatus::TooClose || m_eAISkill == JQ_SkillStatus::TooFar)) {
            // The status tested is the one left by the previous call. Dropping the skill makes
            // bKeep false, so the target goes too and a new choice can follow.
            m_vAISkill = nullptr;
        }
        // CheckResetTarget runs its timer and may turn the unit, so its place behind the first two
        // tests matters: it is reached only in play and with a planned skill.
        const bool bKeep =
            bCanPlay && m_vAISkill && CheckResetTarget() &&
            (a_isAutoPlay() || m_vAISkill->IsMoveSKILL() || !bCanUseStick || m_vTarget->CanBeSkillTarget());
        m_vTarget = bKeep ? CheckTarget(vHostUI, m_vAISkill, m_vTarget) : nullptr;
        if (!m_vTarget) {
            m_vAISkill = nullptr;
        } else if (!bHoldDIR) {
            LookAt(m_vTarget);
        }
    } else {
        m_vAISkill = nullptr;
    }

    // Status of the chosen skill.
    if (!m_vAISkill) {
        m_eAISkill = JQ_SkillStatus::None;
    } else if (!m_vActiveSkill || (m_vActiveSkill->CanBreak() && m_vActiveSkill != m_vAISkill)) {
        // Asked when nothing is performed, or when a breakable skill could give way to a different
        // one. Planning the performed skill again waits until it is over.
        m_eAISkill = m_vAISkill->GetStatus(SelfAs<JQ_AnimatableUnit>(), m_vTarget, bRevise);
    } else {
        m_eAISkill = JQ_SkillStatus::Waiting;
    }

    if (m_fAITime <= 0.0f && bCanPlay) {
        auto vSkill = m_vAISkill;
        if (vSkill && InvokeSkill(vHostUI)) {
            if (IsSkillState(vSkill->GetAnimState())) {
                m_vActiveSkill = vSkill;
                m_vActiveTarget = m_vTarget;
                m_fActiveOverforceRate = m_fAIOverforceRate;
            }
            // With a unit delay of 0.5 and a skill delay of 1.5, nothing is started or chosen here
            // until 2.0 of game time has passed.
            m_fAITime = GetAIDelay() + vSkill->GetDelay();
            m_vAISkill = nullptr;
            if (m_bUsingResetTarget) {
                m_fResetTargetTimeleft = m_fResetTargetTime;
            }
        }
        const bool bThinks = m_vUnitBaseDB && (!bCanUseStick || a_isAutoPlay());
        if (bThinks && !(m_vAISkill && m_vAISkill->IsReturnSKILL())) {
            const float fReturnRange = m_vUnitBaseDB->GetReturnRange();
            if (fReturnRange > 0.0f && GetDistance(m_vBasePOS, m_vTarget, true, true) > fReturnRange) {
                // Led too far from home: go back, whatever the target does.
                m_vAISkill = JQ_SkillBase::GetReturnSkill();
                // The unit serves as its own target, because a plan without a target is discarded
                // by the next call.
                m_vTarget = SelfAs<JQ_AnimatableUnit>();
                ResetNetSKILL();
                if (m_fAITime <= 0.0f) {
                    m_fAITime = GetAIDelay();
                }
            } else if (!m_vAISkill && (!bCanUseStick || (!m_vActiveSkill && m_iNetSKILL == 0))) {
                PickSkill(vHostUI, PickSkill(), bRevise, true);
                ResetNetSKILL();
                // A delay set by a skill started in this same call is still running here and must
                // not be overwritten by the shorter one.
                if (m_fAITime <= 0.0f) {
                    m_fAITime = GetAIDelay();
                }
            }
        }
    }

    // The stick's own facing follows what the AI did.
    if (bCanUseStick) {
        m_vNetstick->ResetDIR(GetObject()->Rotation(), GetObject()->Position());
    }
    return m_vTarget;
}

Shared<JQ_SkillBase> JQ_AnimatableUnit::PickSkill()
{
    if (!m_vUnitBaseDB) {
        return nullptr;
    }
    if (m_vNetstick && m_vNetstick->CanUSE() && !a_isAutoPlay()) {
        return nullptr;
    }
    return m_vUnitBaseDB->PickSkill();
}

// Replaces the old plan even if no target is found. In that case an autoplaying unit away from its
// fixed location plans the return skill on itself; otherwise the plan ends empty, with status None
// and rate 1.
void JQ_AnimatableUnit::PickSkill(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill, bool bApplyRevise,
                                  bool bCheckAdvRate)
{
    const bool bAuto = bCheckAdvRate && a_isAutoPlay();
    // Crowd control skips units by their advance rate, unless the performer is low on HP.
    const bool bAdvRate = bCheckAdvRate && vSkill && vSkill->IsAdvSKILL() && a_fHPpercentage() >= a_fLowHP();
    m_vAISkill = vSkill;
    const auto vSelf = SelfAs<JQ_AnimatableUnit>();
    m_vTarget = nullptr;
    if (vSkill) {
        const auto vTargets =
            vSkill->PickTargets<JQ_AnimatableUnit>(vHostUI, vSelf, GetObject()->Position(), glm::vec3(0.0f),
                                                   0.0f, GetSeekRange(), bAdvRate, nullptr);
        if (!vTargets.empty()) {
            m_vTarget = vTargets.front();
        }
    }
    if (!m_vTarget) {
        if (bAuto && IsFixLocation()) {
            m_vAISkill = JQ_SkillBase::GetReturnSkill();
            m_vTarget = vSelf;
        } else {
            m_vAISkill = nullptr;
            m_eAISkill = JQ_SkillStatus::None;
            m_fAIOverforceRate = 1.0f;
            return;
        }
    }
    m_eAISkill = m_vAISkill ? m_vAISkill->GetStatus(vSelf, m_vTarget, bApplyRevise) : JQ_SkillStatus::None;
    // The rate comes from the requested skill, even where the return skill has taken its place.
    m_fAIOverforceRate = vSkill ? vSkill->GetOverforceRate() : 1.0f;
}

float JQ_AnimatableUnit::GetAIDelay()
{
    return m_vNetstick && m_vNetstick->CanUSE() ? 0.0f : m_fAIDelay;
}

bool JQ_AnimatableUnit::ApplyRevise()
{
    return false;
}

void JQ_AnimatableUnit::LookAt(Ref<JQ_AnimatableUnit> vTarget)
{
    if (vTarget) {
        JQ_UnitBase::LookAt(vTarget->GetObject()->Position());
    }
}

bool JQ_AnimatableUnit::CheckResetTarget()
{
    if (!m_bUsingResetTarget || CanREV()) {
        return true;
    }
    m_fResetTargetTimeleft -= engine::Time::Delta();
    if (m_fResetTargetTimeleft > 0.0f) {
        return true;
    }
    m_fResetTargetTimeleft = m_fResetTargetTime;
    // With a rate of 30, a draw of 45 keeps the target and a draw of 30 gives it up. The unit then
    // turns to a random heading about the vertical axis.
    if (m_fResetTargetRate < ResetRandom().Next(1, 100)) {
        return true;
    }
    const float fHeading = ResetRandom().Range(0.0f, 360.0f);
    GetObject()->SetRotation(glm::angleAxis(glm::radians(fHeading), glm::vec3(0.0f, 1.0f, 0.0f)));
    return false;
}

void JQ_AnimatableUnit::ClearAI()
{
    // Goes first, while the holds still stand. The AI timers keep their values.
    ReleaseAllGrab();
    m_vAISkill = nullptr;
    m_vTarget = nullptr;
    m_vActiveTarget = nullptr;
    m_vActiveSkill = nullptr;
}
