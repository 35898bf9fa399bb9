#pragma once

#include "engine/core/Handle.h"

using engine::Ref;
using engine::Shared;

// A skill in play.
class JQ_SkillBase {
public:
    int GetHostSkillID();
};
