/*
 * Turns the units around a performer into an ordered target list for one skill use. PickTargets
 * asks the host screen for candidates, drops those outside the range or the dash check, scores the
 * rest with GetTargetPriority, sorts them best first and keeps those inside the skill's cone.
 * Directions are flattened to the horizontal plane and brought to unit length first, so height
 * affects neither the direction term nor the cone. The skill's own virtual answers supply target
 * type, weights and limits, so a subclass can change the result without touching this path.
 */
#include <glm/geometric.hpp>

#include "engine/core/Sort.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillTarget.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_AnimatableUnit.h"

namespace {

glm::vec3 Flat(glm::vec3 vDIR)
{
    vDIR.y = 0.0f;
    return vDIR;
}

bool IsZero(glm::vec3 vDIR)
{
    // Exact comparison: a very short vector still counts as a direction and gets normalized.
    return vDIR == glm::vec3(0.0f);
}

glm::vec3 NormalizedOrZero(glm::vec3 vDIR)
{
    // glm::normalize divides by the length, so a zero vector would become NaN and spoil the scores
    // and the sort that follow.
    return IsZero(vDIR) ? vDIR : glm::normalize(vDIR);
}

} // namespace

template <class T>
float JQ_SkillBase::GetTargetPriority(Ref<JQ_AnimatableUnit> vUnit, Ref<T> vTarget, glm::vec3 vPOS,
                                      glm::vec3 vDIR, float fDistance)
{
    // A target straight above or below vPOS gives a zero vector, which makes the direction term 0
    // instead of undefined.
    const glm::vec3 vTo = NormalizedOrZero(Flat(vTarget->GetObject()->Position() - vPOS));
    // With a direction weight of 2, a select weight of 1 and a distance of 5, a target straight
    // ahead scores 2 + 1 - 5 = -2, one straight behind -2 + 1 - 5 = -6.
    return GetDirWeight() * glm::dot(vTo, vDIR) + vTarget->GetSelectWeight() - fDistance;
}

// The template body lives in this source file, so other sources can link just the types
// instantiated here; a new T needs its own line.
template float JQ_SkillBase::GetTargetPriority<JQ_AnimatableUnit>(Ref<JQ_AnimatableUnit>,
                                                                  Ref<JQ_AnimatableUnit>, glm::vec3,
                                                                  glm::vec3, float);

template <class T>
std::vector<Ref<T>> JQ_SkillBase::PickTargets(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_AnimatableUnit> vUnit,
                                              glm::vec3 vPOS, glm::vec3 vDIR, float fRangeMIN,
                                              float fRangeMAX, bool bCheckAdvRate,
                                              Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT)
{
    if (!vHostUI || !vUnit) {
        return {};
    }
    const JQ_RelationType eTargetType = GetTargetType();
    if (eTargetType == JQ_RelationType::none) {
        // A skill without targets aims at its own performer, whatever range and direction.
        auto vSelf = vUnit.template As<T>();
        return vSelf ? std::vector<Ref<T>>{vSelf} : std::vector<Ref<T>>{};
    }
    const auto vCandidates =
        vHostUI->template GetUnitList<T>(vUnit, eTargetType, dicEXCEPT, nullptr, 0, 0, true, true, false,
                                         true, bCheckAdvRate, true, NeedLastHIT(), 0.0f);
    if (!vCandidates) {
        return {};
    }

    glm::vec3 vDir = Flat(vDIR);
    glm::vec3 vReference;
    if (IsZero(vDir)) {
        // The performer's facing steers the scoring alone; vDir stays zero as the mark that the
        // cone is still to be placed.
        vReference = NormalizedOrZero(Flat(vUnit->GetObject()->Forward()));
    } else {
        vDir = glm::normalize(vDir);
        vReference = vDir;
    }

    const bool bReturn = IsReturnSKILL();
    std::vector<JQ_SkillTarget<T>> vScored;
    for (const auto& vCandidate : *vCandidates) {
        const float fDistance = vUnit->GetDistance(vPOS, vCandidate, !bReturn, bReturn);
        // Both limits are inclusive: with a range of 2 to 6, distances of exactly 2 and 6 stay.
        if (fDistance < fRangeMIN || fDistance > fRangeMAX) {
            continue;
        }
        // A candidate too far for the skill stays only when the performer can dash to it.
        if (!CheckDASH(vUnit, vCandidate)) {
            continue;
        }
        vScored.emplace_back(GetTargetPriority<T>(vUnit, vCandidate, vPOS, vReference, fDistance),
                             vCandidate);
    }
    if (vScored.empty()) {
        return {};
    }
    // The operands are swapped to sort downwards; being stable, equal scores keep the order of the
    // candidate list.
    engine::StableSort(vScored,
                       [](const auto& l, const auto& r) { return r.a_fPriority() < l.a_fPriority(); });

    // Without a direction, the cone is laid around the best candidate.
    if (IsZero(vDir)) {
        vDir = NormalizedOrZero(Flat(vScored.front().a_vTarget()->GetObject()->Position() - vPOS));
        // The best candidate stands at vPOS horizontally and gives no direction, so the cone falls
        // back to the performer's facing, and without that there are no targets.
        if (IsZero(vDir)) {
            if (IsZero(vReference)) {
                return {};
            }
            vDir = vReference;
        }
    }
    // Filtering walks the sorted list, so the result stays best first.
    std::vector<Ref<T>> vResult;
    for (const auto& vPair : vScored) {
        const glm::vec3 vTo = NormalizedOrZero(Flat(vPair.a_vTarget()->GetObject()->Position() - vPOS));
        if (CheckDIR(vDir, vTo)) {
            vResult.push_back(vPair.a_vTarget());
        }
    }
    return vResult;
}

template std::vector<Ref<JQ_AnimatableUnit>>
JQ_SkillBase::PickTargets<JQ_AnimatableUnit>(Ref<JQ_UIBaseEx>, Ref<JQ_AnimatableUnit>, glm::vec3, glm::vec3,
                                             float, float, bool,
                                             Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>>);
