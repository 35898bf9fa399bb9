#include "game/data/model/JQ_UnitSeriesSkill.h"

Shared<JQ_UnitSeriesSkill> JQ_UnitSeriesSkill::CreateUnitSeriesSkill(const Shared<JQ_SkillBase>& vHostSKILL,
                                                                     const Shared<JQ_AIData>& vAI)
{
    if (!vHostSKILL || !vAI) {
        return nullptr;
    }
    auto vSkill = Shared<JQ_UnitSeriesSkill>::Make();
    vSkill->m_vAI = vAI;
    vSkill->m_vHostSKILL = vHostSKILL;
    vSkill->InitBlend();
    return vSkill;
}

int JQ_UnitSeriesSkill::GetSTAT(JQ_StatType eType)
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetSTAT(eType) : 0;
}

void JQ_UnitSeriesSkill::InitSERIES() {}

JQ_SkillType JQ_UnitSeriesSkill::GetSkillType()
{
    return JQ_SkillType::series;
}

int JQ_UnitSeriesSkill::GetHostSkillID()
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetHostSkillID() : a_iID();
}

int JQ_UnitSeriesSkill::GetSKILLID()
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetSKILLID() : JQ_UnitSkillBase::GetSKILLID();
}

float JQ_UnitSeriesSkill::GetReuseTime()
{
    return 0.0f;
}
