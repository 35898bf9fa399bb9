#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"

// A callback list that a template fills.
struct JQ_DirectDelegate {
    ENGINE_STRUCT(JQ_DirectDelegate)
public:
    // Runs each callback present, in order.
    void ExecDelegates() const { engine::Callback::InvokeAll(m_vDelegates); }

    std::vector<engine::Shared<engine::Callback>> m_vDelegates;
};
