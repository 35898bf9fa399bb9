#pragma once

#include "engine/scene/Record.h"

// Base of the bodies that carry the state of one network object (trigger, action,
// unit); a deleted one says the object is gone.
class CC_OBJACTION : public engine::Record {
    ENGINE_CLASS(CC_OBJACTION, engine::Record)
public:
    bool m_bDeleted = false;
};
