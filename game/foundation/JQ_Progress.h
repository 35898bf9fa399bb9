#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Operation;
}

class JQ_ProgressValue;
class JQ_WWW;

using engine::Shared;

// The one loading-progress tracker: loading code registers what it waits for, and the
// loading, patch and login screens show one number from 0 to 1. Main thread only.
class JQ_Progress {
public:
    static Shared<JQ_Progress> a_inst();

    // Clears, then sets the overall range and the share given to requests; a range that
    // would pass 1 is cut by its start before the starts are clamped to 0..1.
    void Init(float fMIN, float fRANGE, float fWWW_MIN, float fWWW_RANGE);
    void Clear();
    void Add(const Shared<JQ_ProgressValue>& vValue);
    // A request with an address; finished and disposed ones drop out of the value.
    void Add(const Shared<JQ_WWW>& vWWW);
    // An operation not yet done.
    void Add(const std::shared_ptr<engine::Operation>& vOP);

    // m_fMIN + m_fRANGE x the least of 1 and every source still running.
    float GetValue();
    float a_fValue() { return GetValue(); }

private:
    static inline Shared<JQ_Progress> m_inst;

    std::vector<Shared<JQ_ProgressValue>> m_vVALUEs;
    std::vector<Shared<JQ_WWW>> m_vWWWs;
    std::vector<std::shared_ptr<engine::Operation>> m_vOPs;
    float m_fWWW_RANGE = 1.0f;
    float m_fWWW_MIN = 0.0f;
    float m_fRANGE = 1.0f;
    float m_fMIN = 0.0f;
};
