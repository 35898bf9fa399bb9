/*
 * Builds a character skill from its chart row and keeps the per-stat levels from which its stats
 * and server record are made. CreateSkill picks the class and runs Initialize, which sets row and
 * levels before the series and blend hooks; FromJSON later replaces the levels and the learned
 * flag, so the row must be in place by then. A stat goes from skill level to core level to the
 * formula. The overforce timer is set by ResetOverforceCoolTime, run down by UpdateTime and read
 * by GetOverforceRate.
 */
#include "game/data/model/JQ_CharSkillBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ActiveSkill.h"
#include "game/data/model/JQ_CharSeriesSkill.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_JSONCtrl.h"

template <class T> Shared<T> JQ_CharSkillBase::CreateSkill(const Shared<JQ_CharSkillData>& vData)
{
    if (!vData) {
        return nullptr;
    }
    Shared<JQ_CharSkillBase> vSkill;
    switch (vData->a_eType()) {
    case JQ_SkillType::series:
        // A series skill needs its head, which this call does not have; CreateNEXT makes those.
        return nullptr;
    case JQ_SkillType::item:
        vSkill = Shared<JQ_ItemSkill>::Make();
        break;
    case JQ_SkillType::active:
        vSkill = Shared<JQ_ActiveSkill>::Make();
        break;
    default:
        vSkill = Shared<JQ_CharSkillBase>::Make();
        break;
    }
    vSkill->Initialize(vData);
    return vSkill.As<T>();
}

// The template body is in this source file, so a further T needs its own instantiation here or its
// callers will not link.
template Shared<JQ_CharSkillBase>
JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(const Shared<JQ_CharSkillData>&);
template Shared<JQ_ActiveSkill>
JQ_CharSkillBase::CreateSkill<JQ_ActiveSkill>(const Shared<JQ_CharSkillData>&);
template Shared<JQ_ItemSkill> JQ_CharSkillBase::CreateSkill<JQ_ItemSkill>(const Shared<JQ_CharSkillData>&);

void JQ_CharSkillBase::Initialize(const Shared<JQ_CharSkillData>& vCharSkillData)
{
    // The row comes first because the level count below is taken from it and CreateNEXT reads it.
    // Each stat of the row starts at level 1 until a server record is read.
    m_vCharSkillData = vCharSkillData;
    m_iSkillLevel.clear();
    if (m_vCharSkillData) {
        m_iSkillLevel.assign(m_vCharSkillData->a_eUseSTATs().size(), 1);
    }
    m_isLearning = m_vCharSkillData && m_vCharSkillData->a_IsLearning();
    InitSERIES();
    InitBlend();
}

// Makes the skill that follows this one in the combo and registers it with the head. The result is
// none wherever the chain ends, which includes a next id of 0 or less and an id without a chart
// row.
Shared<JQ_SkillBase> JQ_CharSkillBase::CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL)
{
    if (!vHostSKILL || !m_vCharSkillData || m_vCharSkillData->a_iNextID() <= 0) {
        return nullptr;
    }
    const int iNextID = m_vCharSkillData->a_iNextID();
    // A row that names itself repeats: the link points back to this skill, and none is returned
    // because nothing new was made.
    if (iNextID == m_vCharSkillData->a_iID()) {
        m_vNEXT = Self();
        return nullptr;
    }
    // An id already in the head's series gets no second skill. With rows 11 to 12 to 11, the step
    // from 12 stops here instead of going round again.
    if (HasSERIES(vHostSKILL, iNextID)) {
        return nullptr;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vNextData =
        vChartMGR ? vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iNextID) : nullptr;
    if (!vNextData) {
        return nullptr;
    }
    auto vSeries = JQ_CharSeriesSkill::CreateCharSeriesSkill(vHostSKILL, vNextData);
    m_vNEXT = Shared<JQ_SkillBase>(vSeries);
    if (!vSeries) {
        return nullptr;
    }
    // Registering with the head is what lets HasSERIES find this id on the next step, and the head
    // is what keeps the series.
    RegSERIES(vHostSKILL, vSeries);
    return vSeries;
}

// The level at index i belongs to the stat at index i of the row. With a core level of 10, an
// increment of 2.5 and skill level 4, the increment is cut to 2 and the result is 10 + 2 * 3 = 16;
// level 1 gives the plain 10.
int JQ_CharSkillBase::GetCoreLevel(JQ_StatType eTYPE)
{
    if (!m_vCharSkillData) {
        return 0;
    }
    const auto& vStats = m_vCharSkillData->a_eUseSTATs();
    for (std::size_t i = 0; i < vStats.size(); ++i) {
        if (vStats[i] != eTYPE) {
            continue;
        }
        // A level list set shorter than the stats counts the missing levels as 1.
        const int iLevel = i < m_iSkillLevel.size() ? m_iSkillLevel[i] : 1;
        // The levels come from the server record: the sums wrap rather than overflow.
        const int iStep = engine::TruncToInt(m_vCharSkillData->a_fCoreINC());
        const int iGain = engine::WrapMul(iStep, engine::WrapSub(iLevel, 1));
        return engine::WrapAdd(m_vCharSkillData->a_iCoreLevel(), iGain);
    }
    return 0;
}

int JQ_CharSkillBase::CalcSTAT(JQ_StatType eType)
{
    const int iCoreLevel = GetCoreLevel(eType);
    // A stat the row does not use has core level 0 and stops here, so the formula is not asked for
    // a level below 1.
    return iCoreLevel < 1 ? 0 : JQ_FormulaDB::CalcSTAT(eType, iCoreLevel);
}

float JQ_CharSkillBase::GetBASIC(JQ_StatType eType)
{
    // The row's table is indexed by the stat's number; a stat past its end, or a skill without a
    // row, gets 100.
    const auto iIndex = static_cast<std::size_t>(eType);
    if (m_vCharSkillData && iIndex < m_vCharSkillData->a_vSTATs().size()) {
        return m_vCharSkillData->a_vSTATs()[iIndex];
    }
    return 100.0f;
}

float JQ_CharSkillBase::GetStatRate(const Shared<JQ_FormulaData>& vFormula)
{
    if (!vFormula || !m_vCharSkillData) {
        return 0.0f;
    }
    const auto& vStats = m_vCharSkillData->a_eUseSTATs();
    const auto& vRates = m_vCharSkillData->a_fSTATRates();
    for (std::size_t i = 0; i < vStats.size() && i < vRates.size(); ++i) {
        // Formula ids run one ahead of the stat numbers, so the stat with value 4 matches formula
        // id 5. The rate is then taken from the same index, and the loop stops at the shorter of
        // the two lists.
        if (static_cast<int>(vStats[i]) + 1 == vFormula->a_iID()) {
            return vRates[i];
        }
    }
    return 0.0f;
}

int JQ_CharSkillBase::GetSkillLevel(std::uint8_t btIndex)
{
    return btIndex < m_iSkillLevel.size() ? m_iSkillLevel[btIndex] : 0;
}

// Walks from the chart manager to the account, its character and the passive; a gap anywhere on
// the way gives none, which ApplyAncientCut takes as no cut.
std::optional<int> JQ_CharSkillBase::AncientFinalPassiveLevel()
{
    if (!m_vCharSkillData || m_vCharSkillData->a_eGroup() != JQ_SkillGroup::Active_Ancient) {
        return std::nullopt;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCHAR) {
        return std::nullopt;
    }
    const auto& dicSKILLs = vCHAR->a_dicSKILLs();
    auto vFound = dicSKILLs.find(m_iAncientFinalPassiveID);
    if (vFound == dicSKILLs.end() || !vFound->second || !vFound->second->a_IsLearning()) {
        return std::nullopt;
    }
    return vFound->second->GetSkillLevel(0);
}

float JQ_CharSkillBase::ApplyAncientCut(float fValue)
{
    const auto iLevel = AncientFinalPassiveLevel();
    if (!iLevel) {
        return fValue;
    }
    // Each level of the passive takes K per cent off.
    const int iCount = engine::TruncToInt(JQ_FormulaData::GetAncientFinalPassiveCoolTimeCOUNT());
    // With a value of 20, passive level 3 and K = 5, this is 20 + 3 * 5 * (20 / -100) = 17, a cut
    // of 15 per cent. The cut is linear in the level, not compounded.
    return fValue + static_cast<float>(*iLevel) * static_cast<float>(iCount) * (fValue / -100.0f);
}

float JQ_CharSkillBase::GetOverforceChargingTime()
{
    if (!m_vCharSkillData) {
        return JQ_SkillBase::GetOverforceChargingTime();
    }
    return ApplyAncientCut(m_vCharSkillData->a_fOverforceChargingTime());
}

void JQ_CharSkillBase::ResetOverforceCoolTime()
{
    // The time already includes the ancient cut. If it comes out as 0, the overforce counts as
    // fully charged at once.
    m_fOverforceCoolTime = GetOverforceChargingTime();
}

void JQ_CharSkillBase::UpdateTime()
{
    JQ_SkillBase::UpdateTime();
    if (m_fOverforceCoolTime > 0.0f) {
        // Clamped to exactly 0 because GetOverforceRate compares with 0.0f to recognise a full
        // charge; a timer left slightly negative would miss that test.
        m_fOverforceCoolTime = std::max(0.0f, m_fOverforceCoolTime - GameDelta());
    }
}

void JQ_CharSkillBase::Update()
{
    // The tutorial holds the skill as it is.
    if (!a_UseTutorial()) {
        JQ_SkillBase::Update();
    }
}

float JQ_CharSkillBase::GetOverforceRate()
{
    if (!m_vCharSkillData) {
        return JQ_SkillBase::GetOverforceRate();
    }
    // Fully charged: the row's final rate applies, not the end of the charging curve below, so the
    // rate can jump when the timer reaches 0.
    if (m_fOverforceCoolTime == 0.0f) {
        m_fOverforceRate = m_vCharSkillData->a_fOverforceFinalRate();
        return m_fOverforceRate;
    }
    auto vMinimum = JQ_FormulaData::GetFormulaData(JQ_StatType::OverForceMinimumDB);
    // Without a formula row the minimum is 0, and the rate starts to rise with the first bit of
    // charge.
    const float fMinimum = vMinimum && !vMinimum->a_vParam().empty() ? vMinimum->a_vParam().front() : 0.0f;
    const float fChargingTime = GetOverforceChargingTime();
    // Charge left against no charging time (the cut of the ancient passive took all
    // of it meanwhile) counts as nothing charged, as the quotient gives for 0; a cut
    // that overshoots by rounding must not make a huge rate.
    const float fCharged = fChargingTime > 0.0f ? 1.0f - m_fOverforceCoolTime / fChargingTime
                                                : -std::numeric_limits<float>::infinity();
    const float fChargingRate = m_vCharSkillData->a_fOverforceChargingRate();
    if (fMinimum > fCharged) {
        m_fOverforceRate = 1.0f;
    } else if (fMinimum < fCharged) {
        // Scales the charge above the minimum to the range 0 to 1 and moves the rate from 1
        // towards the charging rate. With a minimum of 0.2, 4 of 10 seconds left and a charging
        // rate of 1.5, the charge is 0.6, the share (0.6 - 0.2) / 0.8 = 0.5 and the rate 1.25.
        m_fOverforceRate = 1.0f + (fChargingRate - 1.0f) *
                                      ((std::abs(fCharged - fMinimum) / (1.0f - fMinimum)) * 100.0f) / 100.0f;
    }
    return m_fOverforceRate;
}

JQ_SkillGroup JQ_CharSkillBase::GetSkillGROUP()
{
    return m_vCharSkillData ? m_vCharSkillData->a_eGroup() : JQ_SkillGroup::None;
}

bool JQ_CharSkillBase::IsReTARGET()
{
    return m_vCharSkillData && m_vCharSkillData->a_bReTarget();
}

bool JQ_CharSkillBase::NeedLastHIT()
{
    return m_vCharSkillData && m_vCharSkillData->a_bNeedLastHIT();
}

bool JQ_CharSkillBase::CanBreak()
{
    // Basic skills can be broken off whatever the base class says; other groups follow its rule.
    return GetSkillGROUP() == JQ_SkillGroup::Basic || JQ_SkillBase::CanBreak();
}

bool JQ_CharSkillBase::a_bAncient()
{
    return GetSkillGROUP() == JQ_SkillGroup::Active_Ancient;
}

Shared<JQ_SkillBaseData> JQ_CharSkillBase::a_vSkillBaseData()
{
    return m_vCharSkillData;
}

float JQ_CharSkillBase::a_fOverforceCoolTime()
{
    return m_fOverforceCoolTime;
}

Shared<JQ_CharSkillData> JQ_CharSkillBase::a_vCharSkillData()
{
    return m_vCharSkillData;
}

bool JQ_CharSkillBase::a_IsEquip()
{
    return GetSkillGROUP() != JQ_SkillGroup::Active_Ancient && m_isEquip;
}

// An empty node leaves the skill as it was. Any other node replaces everything read here: a
// missing level becomes 1 and a missing learned key means not learned.
void JQ_CharSkillBase::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_iSkillLevel.clear();
    if (m_vCharSkillData) {
        const auto iCount = m_vCharSkillData->a_eUseSTATs().size();
        for (std::size_t i = 0; i < iCount; ++i) {
            // Keys are the prefix plus the stat's index, "StatLevel0" onwards, in the order of the
            // row's stats. ToJSON must build the same keys.
            m_iSkillLevel.push_back(JQ_JSONCtrl::GetINT(vDATA, m_strStatLevelKEY + std::to_string(i), 1));
        }
    }
    m_isLearning = JQ_JSONCtrl::GetINT(vDATA, m_strLearningKEY, 0) == 1;
}

// Writes what FromJSON reads. The equipped flag is not part of this record.
engine::Json JQ_CharSkillBase::ToJSON()
{
    if (!m_vCharSkillData) {
        return engine::Json();
    }
    auto vDATA = engine::Json::Object();
    for (std::size_t i = 0; i < m_iSkillLevel.size(); ++i) {
        JQ_JSONCtrl::Set(vDATA, m_strStatLevelKEY + std::to_string(i), engine::ToText(m_iSkillLevel[i]));
    }
    JQ_JSONCtrl::Set(vDATA, m_strLearningKEY, m_isLearning ? "1" : "0");
    return vDATA;
}

engine::Json JQ_CharSkillBase::ToAPI()
{
    if (!m_vCharSkillData) {
        return engine::Json();
    }
    auto vDATA = engine::Json::Object();
    JQ_JSONCtrl::SetString(vDATA, "v5", engine::ToText(m_vCharSkillData->a_iID()));
    JQ_JSONCtrl::SetString(vDATA, "v6", m_isLearning ? "1" : "0");
    // The call has three fixed level fields; a skill with fewer levels sends 0 for the rest,
    // unlike the 1 that FromJSON assumes.
    JQ_JSONCtrl::SetString(vDATA, "v8", engine::ToText(GetSkillLevel(0)));
    JQ_JSONCtrl::SetString(vDATA, "v9", engine::ToText(GetSkillLevel(1)));
    JQ_JSONCtrl::SetString(vDATA, "v10", engine::ToText(GetSkillLevel(2)));
    return vDATA;
}
