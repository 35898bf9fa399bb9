/*
 * Holds the common behaviour of skills: cool-down, range and target checks, blend choice and the
 * chain of linked skills. Invoke starts the cool-down, UpdateTime runs it down frame by frame, and
 * GetStatus reports it once the target is in range. Most descriptive values come from the row that
 * a_vSkillBaseData returns; the version here returns none, and the getters then fall back to fixed
 * values. The blend index is shared state: InitBlend, GetNextSKILL and ResetGrabBlend move it, and
 * GetBlend and GetBlendRate read it.
 */
#include "game/data/model/JQ_SkillBase.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_AnimatableUnit.h"

ENGINE_DESCRIBE(JQ_SkillBase)

namespace {

// A common skill of that row, made once and kept; tried again while the row is missing.
Shared<JQ_SkillBase> CommonSkill(Shared<JQ_SkillBase>& vHeld, int iID)
{
    if (vHeld) {
        return vHeld;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    auto vRow = vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iID);
    // vHeld refers to the caller's member, so this assignment is what keeps the skill for later
    // calls.
    vHeld = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
    return vHeld;
}

} // namespace

Shared<JQ_SkillBase> JQ_SkillBase::GetReturnSkill()
{
    return CommonSkill(m_vReturnSkill, m_iReturnSkillID);
}

Shared<JQ_SkillBase> JQ_SkillBase::GetMoveSkill()
{
    return CommonSkill(m_vMoveSkill, m_iMoveSkillID);
}

// Knows just the move and return skills, and creates them on first use; any other ID gives null.
Shared<JQ_SkillBase> JQ_SkillBase::FindCommonSKILL(int iID)
{
    if (iID == m_iMoveSkillID) {
        return GetMoveSkill();
    }
    if (iID == m_iReturnSkillID) {
        return GetReturnSkill();
    }
    return nullptr;
}

// Both directions must have length 1 for the dot product to be a cosine. The clamp removes
// rounding such as 1.0000001, which would fail a maximum of 1. The limits are cosines too, so a
// larger one means a smaller angle: 0.5 to 1 accepts up to 60 degrees.
bool JQ_SkillBase::CheckDIR(glm::vec3 vUnitDIR, glm::vec3 vTargetDIR)
{
    const float fCos = std::clamp(glm::dot(vUnitDIR, vTargetDIR), -1.0f, 1.0f);
    return fCos >= GetDirCosMIN() && fCos <= GetDirCosMAX();
}

bool JQ_SkillBase::CheckDASH(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget)
{
    if (vUnit && vTarget && vUnit->CanDash(vTarget->GetPosAsTARGET(Self()))) {
        return true;
    }
    // Reached when the unit cannot dash to the target. Being too close or still cooling down does
    // not fail the check; only a missing unit or target, or too great a distance, does. The range
    // is taken without the revise margins.
    switch (GetStatus(vUnit, vTarget, false)) {
    case JQ_SkillStatus::NoHost:
    case JQ_SkillStatus::NoTarget:
    case JQ_SkillStatus::TooFar:
        return false;
    default:
        return true;
    }
}

// The host counts as part of its own series, so a chain that leads back to its head is recognised.
bool JQ_SkillBase::HasSERIES(const Shared<JQ_SkillBase>& vHostSKILL, int iSeriesID)
{
    if (!vHostSKILL) {
        return false;
    }
    if (iSeriesID == vHostSKILL->a_iID()) {
        return true;
    }
    const auto& dicSERIES = vHostSKILL->m_dicSERIES;
    return dicSERIES && dicSERIES->contains(iSeriesID);
}

// A skill already in the series keeps its entry. The map is made when the first link is
// registered, so a skill without links has none.
void JQ_SkillBase::RegSERIES(const Shared<JQ_SkillBase>& vHostSKILL, const Shared<JQ_SkillBase>& vSeriesSKILL)
{
    if (!vHostSKILL || !vSeriesSKILL || HasSERIES(vHostSKILL, vSeriesSKILL->a_iID())) {
        return;
    }
    if (!vHostSKILL->m_dicSERIES) {
        vHostSKILL->m_dicSERIES = Shared<SeriesMap>::Make();
    }
    vHostSKILL->m_dicSERIES->insert_or_assign(vSeriesSKILL->a_iID(), vSeriesSKILL);
}

void JQ_SkillBase::InitSERIES()
{
    // Null while no shared pointer owns the skill, as in a constructor, so the chain has to be
    // built after creation.
    auto vHost = Self();
    if (!vHost) {
        return;
    }
    // Each link registers the next with the head, and a link back to a skill already
    // in the chain makes none, so this ends.
    for (auto vLink = vHost; vLink;) {
        vLink = vLink->CreateNEXT(vHost);
    }
}

// Makes no link, so InitSERIES stops after the head.
Shared<JQ_SkillBase> JQ_SkillBase::CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL)
{
    return nullptr;
}

// The order of the tests decides the answer: with both units missing it is NoTarget, and a skill
// that is cooling down and out of range reports the range, not NotReady.
JQ_SkillStatus JQ_SkillBase::GetStatus(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget,
                                       bool bApplyRevise)
{
    if (!vTarget) {
        return JQ_SkillStatus::NoTarget;
    }
    if (!vUnit) {
        return JQ_SkillStatus::NoHost;
    }
    const bool bReturn = IsReturnSKILL();
    // A negative distance counts as 0. A return skill swaps the last two flags of the measurement.
    const float fDistance =
        std::max(0.0f, vTarget->GetDistance(vTarget->GetPosAsTARGET(Self()), vUnit, !bReturn, bReturn));
    float fLow = GetRangeMIN();
    float fHigh = GetRangeMAX();
    // The margins narrow the range from both ends: 2 to 10 with margins of 1 and 3 becomes 3 to 7.
    if (bApplyRevise) {
        fLow += GetReviseMIN();
        fHigh -= GetReviseMAX();
    }
    fHigh = std::max(fHigh, 0.0f);
    fLow = std::max(fLow, 0.0f);
    if (fDistance > fHigh) {
        return JQ_SkillStatus::TooFar;
    }
    // The margins can push the lower limit above the upper one. With 5 and 3 the lower limit
    // counts as 3, so a distance of exactly 3 still passes; without the min, no distance would.
    if (fDistance < std::min(fHigh, fLow)) {
        return JQ_SkillStatus::TooClose;
    }
    return IsReady() ? JQ_SkillStatus::Ready : JQ_SkillStatus::NotReady;
}

bool JQ_SkillBase::CheckTarget(Ref<JQ_AnimatableUnit> vUnit, Ref<JQ_AnimatableUnit> vTarget)
{
    if (!vUnit || !vTarget) {
        return false;
    }
    const auto eTarget = GetTargetType();
    const bool bRelation = eTarget == JQ_RelationType::all || eTarget == vUnit->GetRelationType(vTarget);
    // A scene object stays a target whatever is left of its hit points.
    if (vTarget->a_eUnitTYPE() == JQ_UnitType::Scene) {
        return bRelation;
    }
    return bRelation && !vTarget->IsDead();
}

// Starts the full cool-down and drops the overforce time, which UpdateTime sets again when the
// cool-down ends.
void JQ_SkillBase::Invoke()
{
    m_fReuseTime = GetReuseTime();
    m_fOverforceCoolTime = 0.0f;
}

// Only ever lengthens the cool-down: with a group time of 3, a skill with 8 left keeps 8 and one
// with 1 left goes to 3.
void JQ_SkillBase::AncientGroupTime()
{
    m_fReuseTime = std::max(m_fReuseTime, JQ_FormulaData::GetAncientSkillGroupCoolTime());
    m_fOverforceCoolTime = 0.0f;
}

// Unlike AncientGroupTime, this replaces the remaining time even when it was longer.
void JQ_SkillBase::AncinetFirstReuseTime()
{
    m_fReuseTime = JQ_FormulaData::GetAncientSkillAheadCoolTime();
    m_fOverforceCoolTime = 0.0f;
}

void JQ_SkillBase::UpdateTime()
{
    // Taken before the subtraction. A skill resting at 0 is not running, so its overforce time is
    // not set anew on every frame.
    const bool bRunning = m_fReuseTime > 0.0f;
    if (bRunning) {
        m_fReuseTime -= GameDelta();
    }
    // A running cool-down that lands exactly on 0, as fixed steps often make it, ends
    // as well; a negative one (a reuse time cut below 0) ends on the next frame. The
    // overforce starts charging then.
    if (m_fReuseTime < 0.0f || (bRunning && m_fReuseTime <= 0.0f)) {
        m_fReuseTime = 0.0f;
        m_fOverforceCoolTime = GetOverforceChargingTime();
    }
}

void JQ_SkillBase::Update()
{
    UpdateTime();
}

void JQ_SkillBase::InitBlend()
{
    auto vRow = a_vSkillBaseData();
    if (!vRow || vRow->a_vBlends().empty()) {
        return;
    }
    // A skill that follows itself plays its blends in order, so it begins with the first; any
    // other skill picks one at random.
    if (m_vNEXT.TryLock().get() == this) {
        m_iBlendINDEX = 0;
    } else {
        m_iBlendINDEX = JQ_Util::Random(0, static_cast<int>(vRow->a_vBlends().size()));
    }
}

Shared<JQ_SkillBase::GrabMap> JQ_SkillBase::GetGrabBlends()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_dicGrabBlends() : nullptr;
}

JQ_SkillGroup JQ_SkillBase::GetSkillGROUP()
{
    return JQ_SkillGroup::None;
}

JQ_ElementType JQ_SkillBase::GetElementType()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_eElementType() : JQ_ElementType::None;
}

JQ_RelationType JQ_SkillBase::GetTargetType()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_eTargetType() : JQ_RelationType::none;
}

JQ_SkillType JQ_SkillBase::GetSkillType()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_eType() : JQ_SkillType::passive;
}

int JQ_SkillBase::GetHostSkillID()
{
    return a_iID();
}

int JQ_SkillBase::GetSKILLID()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_iID() : 0;
}

int JQ_SkillBase::GetAnimState()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_iAnimID() : -1;
}

int JQ_SkillBase::GetGrabCount()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_iGrabCount() : 0;
}

// Gives 0 when the index has no rate, and leaves the index alone, whereas GetBlend resets one that
// is out of range.
float JQ_SkillBase::GetBlendRate()
{
    auto vRow = a_vSkillBaseData();
    if (!vRow || m_iBlendINDEX < 0) {
        return 0.0f;
    }
    const auto& vRates = vRow->a_vBlendRates();
    const auto iIndex = static_cast<std::size_t>(m_iBlendINDEX);
    return iIndex < vRates.size() ? vRates[iIndex] : 0.0f;
}

int JQ_SkillBase::GetBlend()
{
    auto vRow = a_vSkillBaseData();
    if (!vRow || vRow->a_vBlends().empty()) {
        return 0;
    }
    const auto& vBlends = vRow->a_vBlends();
    // The index may not fit the row's blends; it then falls back to the first and stays there.
    if (m_iBlendINDEX < 0 || m_iBlendINDEX >= static_cast<int>(vBlends.size())) {
        m_iBlendINDEX = 0;
    }
    return vBlends[static_cast<std::size_t>(m_iBlendINDEX)];
}

// Moves the blend index as well as returning the link, so call it once per step. A skill with
// three blends that follows itself, starting at index 0, returns itself at 1 and 2, then resets to
// 0 and returns null.
Shared<JQ_SkillBase> JQ_SkillBase::GetNextSKILL()
{
    auto vNext = Shared<JQ_SkillBase>(m_vNEXT.TryLock());
    const bool bRepeats = vNext.Get() == this;
    auto vRow = a_vSkillBaseData();
    if (!vRow || vRow->a_vBlends().empty()) {
        // With no blends to count through, a skill that follows itself would never stop, so it
        // ends here.
        return bRepeats ? nullptr : vNext;
    }
    const int iCount = static_cast<int>(vRow->a_vBlends().size());
    m_iBlendINDEX = bRepeats ? m_iBlendINDEX + 1 : JQ_Util::Random(0, iCount);
    if (m_iBlendINDEX < iCount) {
        return vNext;
    }
    m_iBlendINDEX = 0;
    return nullptr;
}

// Chooses a blend among the grabs the target offers. On each failure the index is left at 0, the
// first blend.
bool JQ_SkillBase::ResetGrabBlend(Ref<JQ_AnimatableUnit> vTarget)
{
    m_iBlendINDEX = 0;
    if (!vTarget || !vTarget->CanControl()) {
        return false;
    }
    auto dicGrabs = GetGrabBlends();
    if (!dicGrabs) {
        return false;
    }
    const auto vOffered = vTarget->GetAvailGrab(dicGrabs, 0);
    if (!vOffered || vOffered->empty()) {
        return false;
    }
    const int iPick = JQ_Util::Random(0, static_cast<int>(vOffered->size()));
    const int iGrabID = (*vOffered)[static_cast<std::size_t>(iPick)];
    // The target offers grab IDs, while the blend index is what the map holds for such an ID, so
    // the pick has to be looked up.
    auto vFound = dicGrabs->find(iGrabID);
    if (vFound == dicGrabs->end()) {
        return false;
    }
    m_iBlendINDEX = vFound->second;
    return true;
}

// Only asks whether a grab is possible and leaves the blend index unchanged. It does not ask
// CanControl, so ResetGrabBlend can still fail after this succeeds.
bool JQ_SkillBase::CheckGrabBlend(Ref<JQ_AnimatableUnit> vTarget)
{
    if (!vTarget) {
        return false;
    }
    // A skill that grabs nobody needs no grab blend, so any existing target will do.
    if (GetGrabCount() < 1) {
        return true;
    }
    auto dicGrabs = GetGrabBlends();
    if (!dicGrabs) {
        return false;
    }
    const auto vOffered = vTarget->GetAvailGrab(dicGrabs, 0);
    return vOffered && !vOffered->empty();
}

bool JQ_SkillBase::IsReturnSKILL()
{
    return a_iID() == m_iReturnSkillID;
}

bool JQ_SkillBase::IsRunToSKILL()
{
    return a_iID() == m_iMoveSkillID;
}

bool JQ_SkillBase::IsMoveSKILL()
{
    return IsRunToSKILL() || IsReturnSKILL();
}

bool JQ_SkillBase::IsAdvSKILL()
{
    const auto eGroup = GetSkillGROUP();
    return eGroup == JQ_SkillGroup::TakeDown || eGroup == JQ_SkillGroup::AirBorne ||
           eGroup == JQ_SkillGroup::Stun;
}

bool JQ_SkillBase::IsFixDIR()
{
    auto vRow = a_vSkillBaseData();
    return vRow && vRow->a_bFixDIR();
}

bool JQ_SkillBase::IsReTARGET()
{
    return false;
}

bool JQ_SkillBase::NeedLastHIT()
{
    return false;
}

float JQ_SkillBase::GetDirCosMAX()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_fDirCosMAX() : 0.0f;
}

float JQ_SkillBase::GetDirCosMIN()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_fDirCosMIN() : 0.0f;
}

float JQ_SkillBase::GetDirWeight()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_fDirWeight() : 0.0f;
}

float JQ_SkillBase::GetReviseMIN()
{
    return 0.0f;
}

float JQ_SkillBase::GetReviseMAX()
{
    return 0.0f;
}

float JQ_SkillBase::GetRangeMIN()
{
    return 0.0f;
}

// With both limits at 0, GetStatus accepts only a distance of 0 unless a skill gives its own
// range.
float JQ_SkillBase::GetRangeMAX()
{
    return 0.0f;
}

float JQ_SkillBase::GetReuseTime()
{
    return 0.0f;
}

float JQ_SkillBase::GetOverforceChargingTime()
{
    return 0.0f;
}

float JQ_SkillBase::GetDelay()
{
    return 0.0f;
}

int JQ_SkillBase::GetRate()
{
    return 0;
}

// Only the move and return skills may be broken off by default.
bool JQ_SkillBase::CanBreak()
{
    return IsMoveSKILL();
}

// A negative time counts as ready too, even before UpdateTime sets it to 0.
bool JQ_SkillBase::IsReady()
{
    return m_fReuseTime <= 0.0f;
}

// Ends the cool-down without setting the overforce time: UpdateTime then sees a time that is
// neither running nor negative.
float JQ_SkillBase::ResetCoolTime()
{
    m_fReuseTime = 0.0f;
    return 0.0f;
}

float JQ_SkillBase::GetOverforceRate()
{
    return 1.0f;
}

bool JQ_SkillBase::a_bAncient()
{
    return false;
}

Shared<JQ_SkillBaseData> JQ_SkillBase::a_vSkillBaseData()
{
    return nullptr;
}

float JQ_SkillBase::a_fReuseTime()
{
    return m_fReuseTime;
}

float JQ_SkillBase::a_fOverforceCoolTime()
{
    return 0.0f;
}

bool JQ_SkillBase::a_bImmortal()
{
    auto vRow = a_vSkillBaseData();
    return vRow && vRow->a_bImmortal();
}

int JQ_SkillBase::a_iID()
{
    auto vRow = a_vSkillBaseData();
    return vRow ? vRow->a_iID() : 0;
}

// Without the time manager no time passes, so cool-downs stand still.
float JQ_SkillBase::GameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

// The cast brings the owning pointer back to this type. The result is null when no shared pointer
// owns the skill, so callers must be ready for that.
Shared<JQ_SkillBase> JQ_SkillBase::Self()
{
    return Shared<JQ_SkillBase>(std::dynamic_pointer_cast<JQ_SkillBase>(weak_from_this().lock()));
}
