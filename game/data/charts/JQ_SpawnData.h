#pragma once

#include "engine/core/Handle.h"

using engine::Ref;
using engine::Shared;

// One spawn row of a stage.
class JQ_SpawnData {
public:
    int a_iSpawnAnimID() const;
    int a_iSpawnBlend() const;
};
