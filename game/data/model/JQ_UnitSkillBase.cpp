#include "game/data/model/JQ_UnitSkillBase.h"

#include <algorithm>

#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_UnitSkillData.h"
#include "game/data/model/JQ_UnitSeriesSkill.h"
#include "game/stage/JQ_GameMGR.h"

Shared<JQ_UnitSkillBase> JQ_UnitSkillBase::CreateUnitSkill(const Shared<JQ_AIData>& vAI)
{
    auto vSkillData = vAI ? vAI->a_vSkill() : nullptr;
    if (!vSkillData || vSkillData->a_eType() == JQ_SkillType::series) {
        return nullptr;
    }
    auto vSkill = Shared<JQ_UnitSkillBase>::Make();
    vSkill->m_vAI = vAI;
    vSkill->InitSERIES();
    vSkill->InitBlend();
    return vSkill;
}

int JQ_UnitSkillBase::GetSTAT(JQ_StatType eType)
{
    auto vSkillData = a_vUnitSkillData();
    if (!vSkillData) {
        return 0;
    }
    // The listed stats skip columns that name none, so the list can be shorter than
    // the row's count.
    const auto& vStats = vSkillData->a_eUseSTATs();
    const auto& vValues = vSkillData->a_iUseSTATVALUEs();
    const auto iCount =
        std::min(static_cast<std::size_t>(std::max(vSkillData->a_iUseStatCount(), 0)), vStats.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        if (vStats[i] == eType) {
            return i < vValues.size() ? vValues[i] : 0;
        }
    }
    return 0;
}

Shared<JQ_SkillBase> JQ_UnitSkillBase::CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL)
{
    if (!vHostSKILL || !m_vAI || m_vAI->a_iNextID() <= 0) {
        return JQ_SkillBase::CreateNEXT(vHostSKILL);
    }
    const int iNextID = m_vAI->a_iNextID();
    if (iNextID == m_vAI->a_iID()) {
        m_vNEXT = Self();
        return nullptr;
    }
    // A chain that comes back to its head or to an earlier link ends here.
    if (HasSERIES(vHostSKILL, iNextID)) {
        return nullptr;
    }
    auto vGameMGR = JQ_GameMGR::a_inst();
    auto vNextAI = vGameMGR ? vGameMGR->GetData<JQ_AIData>(JQ_ChartType::AI, iNextID) : nullptr;
    if (!vNextAI) {
        return nullptr;
    }
    auto vSeries = JQ_UnitSeriesSkill::CreateUnitSeriesSkill(vHostSKILL, vNextAI);
    m_vNEXT = Shared<JQ_SkillBase>(vSeries);
    if (!vSeries) {
        return nullptr;
    }
    RegSERIES(vHostSKILL, vSeries);
    return vSeries;
}

bool JQ_UnitSkillBase::IsReTARGET()
{
    return m_vAI ? m_vAI->a_bReTarget() : JQ_SkillBase::IsReTARGET();
}

bool JQ_UnitSkillBase::NeedLastHIT()
{
    return m_vAI ? m_vAI->a_bNeedLastHIT() : JQ_SkillBase::NeedLastHIT();
}

float JQ_UnitSkillBase::GetReviseMIN()
{
    return m_vAI ? m_vAI->a_fReviseMIN() : JQ_SkillBase::GetReviseMIN();
}

float JQ_UnitSkillBase::GetReviseMAX()
{
    return m_vAI ? m_vAI->a_fReviseMAX() : JQ_SkillBase::GetReviseMAX();
}

float JQ_UnitSkillBase::GetRangeMIN()
{
    return m_vAI ? m_vAI->a_fRangeMIN() : JQ_SkillBase::GetRangeMIN();
}

float JQ_UnitSkillBase::GetRangeMAX()
{
    return m_vAI ? m_vAI->a_fRangeMAX() : JQ_SkillBase::GetRangeMAX();
}

float JQ_UnitSkillBase::GetReuseTime()
{
    return m_vAI ? m_vAI->a_fReuseTime() : JQ_SkillBase::GetReuseTime();
}

float JQ_UnitSkillBase::GetDelay()
{
    return m_vAI ? m_vAI->a_fDelay() : JQ_SkillBase::GetDelay();
}

int JQ_UnitSkillBase::GetRate()
{
    return m_vAI ? m_vAI->a_iRate() : JQ_SkillBase::GetRate();
}

Shared<JQ_SkillBaseData> JQ_UnitSkillBase::a_vSkillBaseData()
{
    return a_vUnitSkillData();
}

int JQ_UnitSkillBase::a_iID()
{
    return m_vAI ? m_vAI->a_iID() : 0;
}

Shared<JQ_UnitSkillData> JQ_UnitSkillBase::a_vUnitSkillData() const
{
    return m_vAI ? m_vAI->a_vSkill() : nullptr;
}
