#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/pvp/JQ_RaidRewardKindType.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

class JQ_RaidAlong;

using engine::Shared;

// The raid set-up of the last raid start, kept by the sign-in manager across scenes.
class JQ_RaidConfig {
public:
    using AlongList = std::vector<Shared<JQ_RaidAlong>>;

    // Keeps the choices of a raid start and the companions, in slot order.
    void ResetConfig(JQ_RaidRewardKindType eReward, int iGambleGroupID, JQ_RaidStageDifficulty eDifficulty,
                     const AlongList& vALONGs);

    // A copy of the companions; none when there are none.
    std::optional<AlongList> a_vALONGs() const;
    // The draw group of the chosen reward row, sent again on a retry.
    int a_iGambleGroupID() const { return m_iGambleGroupID; }
    JQ_RaidStageDifficulty a_eDifficulty() const { return m_eDifficulty; }
    JQ_RaidRewardKindType a_eRewardSelect() const { return m_eRewardSelect; }

private:
    AlongList m_vALONGs;
    int m_iGambleGroupID = 0;
    JQ_RaidStageDifficulty m_eDifficulty = JQ_RaidStageDifficulty::count;
    JQ_RaidRewardKindType m_eRewardSelect = JQ_RaidRewardKindType::count;
};
