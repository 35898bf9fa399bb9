#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"

// Carries a body from one client to the others of its room; the body's class names
// its sub id.
class CS_BROADCASTING {
public:
    engine::Shared<engine::Record> sub;
};
