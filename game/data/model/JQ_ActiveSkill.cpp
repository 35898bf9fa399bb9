/*
 * Answers a skill's revise, range, reuse time and rate from its character skill row, and falls
 * back to the base class when no row is set.
 */
#include "game/data/model/JQ_ActiveSkill.h"

#include "game/data/charts/JQ_CharSkillData.h"

float JQ_ActiveSkill::GetReviseMIN()
{
    return m_vCharSkillData ? m_vCharSkillData->a_fReviseMIN() : JQ_SkillBase::GetReviseMIN();
}

float JQ_ActiveSkill::GetReviseMAX()
{
    return m_vCharSkillData ? m_vCharSkillData->a_fReviseMAX() : JQ_SkillBase::GetReviseMAX();
}

float JQ_ActiveSkill::GetRangeMIN()
{
    return m_vCharSkillData ? m_vCharSkillData->a_fRangeMIN() : JQ_SkillBase::GetRangeMIN();
}

float JQ_ActiveSkill::GetRangeMAX()
{
    return m_vCharSkillData ? m_vCharSkillData->a_fRangeMAX() : JQ_SkillBase::GetRangeMAX();
}

float JQ_ActiveSkill::GetReuseTime()
{
    if (!m_vCharSkillData) {
        return JQ_SkillBase::GetReuseTime();
    }
    // The cut applies here to the row's time only; without a row, the base's time is returned
    // unchanged.
    return ApplyAncientCut(m_vCharSkillData->a_fReuseTime());
}

int JQ_ActiveSkill::GetRate()
{
    return m_vCharSkillData ? m_vCharSkillData->a_iRate() : JQ_SkillBase::GetRate();
}
