#pragma once

#include <cstdint>

// A subjugation field boss appeared (action 1) or was removed (0).
class CS_BOSSSPAWN_ACK {
public:
    int iMapID = 0;
    int iChannel = 0;
    std::uint8_t btAction = 0;
    // The spawn-group row of the boss.
    int nSpawnID = 0;
};
