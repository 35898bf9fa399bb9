#pragma once

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ChartData.h"

using engine::Ref;
using engine::Shared;

// One spawn row of a stage.
class JQ_SpawnData : public JQ_ChartData {
public:
    int a_iSpawnAnimID() const;
    int a_iSpawnBlend() const;
};
