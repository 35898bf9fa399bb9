#pragma once

#include <vector>

#include "engine/core/Handle.h"

// One costume the account owns.
class JQ_CostumeItem {
public:
    // Indexed by gear set: the costume is assigned to that gear set.
    const std::vector<bool>& a_bGearSet() const;
};
