#include "game/data/model/JQ_UnitDB.h"

#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitSkillBase.h"

int JQ_UnitDB::GetSTAT(JQ_StatType eType)
{
    if (!m_vUnitData) {
        return 0;
    }
    const auto& vRow = *m_vUnitData;
    switch (eType) {
    case JQ_StatType::AP:
        return vRow.a_iAP();
    case JQ_StatType::DP:
        return vRow.a_iDP();
    case JQ_StatType::HP:
        return vRow.a_iHP();
    case JQ_StatType::AL:
        return vRow.a_iAL();
    case JQ_StatType::DL:
        return vRow.a_iDL();
    case JQ_StatType::CriticalAL:
        return vRow.a_iCriticalAL();
    case JQ_StatType::CriticalDL:
        return vRow.a_iCriticalDL();
    case JQ_StatType::CriticalAP:
        return vRow.a_iCriticalAP();
    case JQ_StatType::CriticalDP:
        return vRow.a_iCriticalDP();
    case JQ_StatType::ExtraAP:
        return vRow.a_iExtraAP();
    case JQ_StatType::PierceAP:
        return vRow.a_iPierceAP();
    case JQ_StatType::BloodAP:
        return vRow.a_iBloodAP();
    case JQ_StatType::ExtraDP:
        return vRow.a_iExtraDP();
    case JQ_StatType::PierceDP:
        return vRow.a_iPierceDP();
    case JQ_StatType::BloodDP:
        return vRow.a_iBloodDP();
    case JQ_StatType::Recover:
        return vRow.a_iRecoverHP();
    default:
        // Speeds and the rest are neutral multipliers; elements go through their own
        // questions.
        return 1;
    }
}

void JQ_UnitDB::Init(const Shared<JQ_UnitBaseData>& vData)
{
    JQ_UnitBaseDB::Init(vData);
    m_vUnitData = vData.As<JQ_UnitData>();
}

JQ_UnitBaseDB::SkillList JQ_UnitDB::GetActiveSKILLs()
{
    return m_vActiveSKILLs;
}

Shared<JQ_ItemGroupData> JQ_UnitDB::GetDropGroup()
{
    return m_vUnitData ? m_vUnitData->a_vDropGroup() : nullptr;
}

Shared<JQ_SkillBase> JQ_UnitDB::FindSKILL(int iID)
{
    const auto vFound = m_dicSKILLs.find(iID);
    return vFound != m_dicSKILLs.end() ? vFound->second : JQ_UnitBaseDB::FindSKILL(iID);
}

void JQ_UnitDB::ResetSKILLs(int iAI)
{
    const auto vAIs = GetAIs(iAI);
    if (vAIs.empty()) {
        return;
    }
    m_dicSERIES_SKILLs.clear();
    m_dicSKILLs.clear();
    SkillList vActive;
    for (const auto& vAI : vAIs) {
        Shared<JQ_SkillBase> vSkill = JQ_UnitSkillBase::CreateUnitSkill(vAI);
        if (!vSkill) {
            continue;
        }
        if (vSkill->GetSkillType() == JQ_SkillType::active) {
            vActive.push_back(vSkill);
        }
        m_dicSKILLs.insert_or_assign(vSkill->a_iID(), vSkill);
        AddSeriesSKILLs(vSkill, true);
    }
    m_vActiveSKILLs = std::move(vActive);
    m_iAI = iAI;
}

int JQ_UnitDB::GetElementAP(JQ_ElementType eType)
{
    return m_vUnitData && eType == m_vUnitData->a_eElementType() ? m_vUnitData->a_iElementAP() : 0;
}

int JQ_UnitDB::GetElementDP(JQ_ElementType eType)
{
    return m_vUnitData && eType == m_vUnitData->a_eElementType() ? m_vUnitData->a_iElementDP() : 0;
}

int JQ_UnitDB::GetDropRate()
{
    return m_vUnitData ? m_vUnitData->a_iDropRate() : 0;
}

float JQ_UnitDB::GetReturnRange()
{
    return m_vUnitData ? m_vUnitData->a_fReturnRange() : 0.0f;
}

float JQ_UnitDB::GetSelectWeight()
{
    return m_vUnitData ? m_vUnitData->a_fSelectWeight() : 0.0f;
}

std::int64_t JQ_UnitDB::GetDropGold()
{
    return m_vUnitData ? m_vUnitData->a_lDropGold() : 0;
}

std::int64_t JQ_UnitDB::GetDropEXP()
{
    return m_vUnitData ? m_vUnitData->a_lDropEXP() : 0;
}

bool JQ_UnitDB::CanAttack()
{
    return m_vUnitData ? m_vUnitData->a_bCanAttack() : true;
}

bool JQ_UnitDB::CanPushed()
{
    return m_vUnitData ? m_vUnitData->a_bCanPushed() : true;
}

JQ_UnitDB::AIList JQ_UnitDB::GetAIs(int iAI)
{
    return m_vUnitData ? m_vUnitData->GetAIs(iAI) : AIList{};
}
