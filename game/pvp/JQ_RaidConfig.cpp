/*
 * Replaces the stored raid choices as one set and hands the companions back as a copied list whose
 * elements are still the same shared objects.
 */
#include "game/pvp/JQ_RaidConfig.h"

void JQ_RaidConfig::ResetConfig(JQ_RaidRewardKindType eReward, int iGambleGroupID,
                                JQ_RaidStageDifficulty eDifficulty, const AlongList& vALONGs)
{
    m_eRewardSelect = eReward;
    m_iGambleGroupID = iGambleGroupID;
    m_eDifficulty = eDifficulty;
    m_vALONGs.clear();
    m_vALONGs.insert(m_vALONGs.end(), vALONGs.begin(), vALONGs.end());
}

std::optional<JQ_RaidConfig::AlongList> JQ_RaidConfig::a_vALONGs() const
{
    if (m_vALONGs.empty()) {
        return std::nullopt;
    }
    return m_vALONGs;
}
