#pragma once

#include "engine/core/Handle.h"

class JQ_MissionBase;

// Order of the mission screen: not rewarded first, then complete, then the higher
// progress, then the row id. Two missions of one row are equal.
class JQ_SortMISSION {
public:
    // Below 0 when a comes first, above 0 when b does; 0 when either is missing.
    int Compare(const engine::Shared<JQ_MissionBase>& a, const engine::Shared<JQ_MissionBase>& b) const;
    bool operator()(const engine::Shared<JQ_MissionBase>& a, const engine::Shared<JQ_MissionBase>& b) const
    {
        return Compare(a, b) < 0;
    }
};
