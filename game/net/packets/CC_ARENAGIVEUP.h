#pragma once

#include <cstdint>

#include "engine/scene/Record.h"

// A character gives up its arena fight.
class CC_ARENAGIVEUP : public engine::Record {
    ENGINE_CLASS(CC_ARENAGIVEUP, engine::Record)
public:
    std::int64_t m_lUnitID = 0;
};
