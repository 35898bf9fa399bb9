#pragma once

#include <vector>

#include "game/stage/JQ_ActionType.h"

// An action row of the stage file.
class JQ_ActionData {
public:
    JQ_ActionType a_eType() const;
    std::vector<int> a_vParam() const;
};
