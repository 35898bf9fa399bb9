/*
 * Reads the skill columns shared by character and monster rows, including two numbered column
 * groups, the blends with their rates and the stats used. The counts are read first and the groups
 * after them, since each count bounds its loop. The lists are cleared and the grab map replaced,
 * so a reload keeps no old entries.
 */
#include "game/data/charts/JQ_SkillBaseData.h"

#include <algorithm>
#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_SkillBaseData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eTargetType = static_cast<JQ_RelationType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btTargetType", static_cast<std::uint8_t>(m_eTargetType)));
    m_eType =
        static_cast<JQ_SkillType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eType)));
    m_fDirCosMIN = JQ_JSONCtrl::GetFLOAT(vNode, "fDirCosMIN", m_fDirCosMIN);
    m_fDirCosMAX = JQ_JSONCtrl::GetFLOAT(vNode, "fDirCosMAX", m_fDirCosMAX);
    m_fDirWeight = JQ_JSONCtrl::GetFLOAT(vNode, "fDirWeight", m_fDirWeight);
    m_iBlendCount = JQ_JSONCtrl::GetINT(vNode, "iBlendCount", m_iBlendCount);
    m_iAnimID = JQ_JSONCtrl::GetINT(vNode, "iAnimID", m_iAnimID);
    m_iGrabCount = JQ_JSONCtrl::GetINT(vNode, "iGrabCount", m_iGrabCount);
    // Only exactly 1 turns this on, whereas btFixDIR below accepts any nonzero value.
    m_bImmortal = JQ_JSONCtrl::GetINT(vNode, "btImmortal", 0) == 1;
    // The map exists only for skills with at least one grab, so users of it have to check for
    // none.
    m_dicGrabBlends = m_iGrabCount >= 1 ? Shared<engine::OrderedMap<int, int>>::Make() : nullptr;
    m_bFixDIR = JQ_JSONCtrl::GetBYTE(vNode, "btFixDIR", 0) != 0;

    // A row cannot hold more columns than it has keys: a larger count is damage, and
    // would only make the load crawl through keys that are not there.
    const int iKeyCount = static_cast<int>(vNode.Count());
    m_vBlendRates.clear();
    m_vBlends.clear();
    // Rate and blend are pushed together, so both lists stay equally long and share an index. They
    // can be shorter than m_iBlendCount, so loops should go by list size.
    for (int k = 0; k < std::min(m_iBlendCount, iKeyCount); ++k) {
        const auto strIndex = std::to_string(k);
        m_vBlendRates.push_back(JQ_JSONCtrl::GetFLOAT(vNode, "fBlendRate" + strIndex, 0.0f));
        m_vBlends.push_back(JQ_JSONCtrl::GetINT(vNode, "iBlend" + strIndex, 0));
        // Blend 0 is the plain skill, never a grab variation. A blend id named twice
        // keeps its first index.
        if (k >= 1 && m_dicGrabBlends && !m_dicGrabBlends->contains(m_vBlends.back())) {
            // Blends 10, 21, 22, 21 give the entries 21 to 1 and 22 to 2; index 0 and the repeat
            // add nothing.
            m_dicGrabBlends->insert_or_assign(m_vBlends.back(), k);
        }
    }

    m_iUseStatCount = JQ_JSONCtrl::GetINT(vNode, "iStatCount", m_iUseStatCount);
    m_eUseSTATs.clear();
    for (int i = 0; i < std::min(m_iUseStatCount, iKeyCount); ++i) {
        const auto btStat = JQ_JSONCtrl::GetBYTE(vNode, "btUseStat" + std::to_string(i), 0);
        // The column is one above the stat's enum value, which frees 0 to mean no stat: 1 gives
        // stat value 0 and 5 gives 4.
        if (btStat != 0) {
            m_eUseSTATs.push_back(static_cast<JQ_StatType>(btStat - 1));
        }
    }
}

float JQ_SkillBaseData::a_fOverforceChargingTime() const
{
    // A constant, not the protected field, so a derived row supplies its own figure by overriding.
    return 0.0f;
}

float JQ_SkillBaseData::a_fOverforceChargingRate() const
{
    return 0.0f;
}

float JQ_SkillBaseData::a_fOverforceFinalRate() const
{
    return 0.0f;
}
