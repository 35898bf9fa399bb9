#pragma once

#include <cstdint>
#include <string>

#include "game/data/charts/JQ_Difficulty.h"

// The subjugation field boss that is present now, one for the whole client.
class JQ_SubjugateBossAppear {
public:
    // 1 a boss is present, 0 it was removed.
    std::uint8_t m_btAction = 0;
    // Stage id of the field and its difficulty.
    int m_iMapID = 0;
    int m_iChannel = 0;
    std::string m_strMapNameKey;
    JQ_Difficulty m_eDifficultyLevel = JQ_Difficulty::easy;
};
