/*
 * Forwards stat, group and id queries of a follow-up skill to its head through a link that does
 * not keep the head alive. Once the head is gone, a stat is 0 and the other answers come from the
 * follow-up itself.
 */
#include "game/data/model/JQ_CharSeriesSkill.h"

#include "game/data/charts/JQ_CharSkillData.h"

Shared<JQ_CharSeriesSkill> JQ_CharSeriesSkill::CreateCharSeriesSkill(const Shared<JQ_SkillBase>& vHostSKILL,
                                                                     const Shared<JQ_CharSkillData>& vData)
{
    if (!vHostSKILL || !vData) {
        return nullptr;
    }
    auto vSkill = Shared<JQ_CharSeriesSkill>::Make();
    // Linked before Initialize, so getters reached from there already answer for the head.
    vSkill->m_vHostSKILL = vHostSKILL;
    vSkill->Initialize(vData);
    return vSkill;
}

int JQ_CharSeriesSkill::GetSTAT(JQ_StatType eType)
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetSTAT(eType) : 0;
}

// Initialize calls this hook; being empty, it starts no second series under a follow-up.
void JQ_CharSeriesSkill::InitSERIES() {}

JQ_SkillGroup JQ_CharSeriesSkill::GetSkillGROUP()
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetSkillGROUP() : JQ_CharSkillBase::GetSkillGROUP();
}

JQ_SkillType JQ_CharSeriesSkill::GetSkillType()
{
    return JQ_SkillType::series;
}

float JQ_CharSeriesSkill::GetReuseTime()
{
    return 0.0f;
}

int JQ_CharSeriesSkill::GetHostSkillID()
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetHostSkillID() : a_iID();
}

int JQ_CharSeriesSkill::GetSKILLID()
{
    auto vHost = a_vHostSKILL();
    return vHost ? vHost->GetSKILLID() : JQ_CharSkillBase::GetSKILLID();
}
