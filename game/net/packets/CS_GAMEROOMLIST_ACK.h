#pragma once

#include <vector>

// The channels of a map: parallel lists, one entry a channel.
class CS_GAMEROOMLIST_ACK {
public:
    int iMapID = 0;
    std::vector<int> lstGroup;
    std::vector<int> lstTeam1;
    std::vector<int> lstTeam2;
    std::vector<bool> lstCanEnter;
};
