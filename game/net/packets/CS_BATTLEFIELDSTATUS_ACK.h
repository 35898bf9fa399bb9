#pragma once

#include <cstdint>
#include <vector>

// The battlefield's state with the seconds left in it.
class CS_BATTLEFIELDSTATUS_ACK {
public:
    std::uint8_t btStatus = 0;
    int iSecond = 0;
    int iGenSecond = 0;
    // Counts per boss, used while the battle runs.
    std::vector<int> lstBossCount;
};
