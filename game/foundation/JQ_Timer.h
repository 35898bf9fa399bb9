#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"

using engine::Callback;
using engine::Shared;

// A countdown that runs its callbacks when it expires, on frame time or on the game
// clock, once or over and over. Its owner ticks it once a frame.
class JQ_Timer {
    ENGINE_STRUCT(JQ_Timer)
public:
    JQ_Timer() = default;
    explicit JQ_Timer(float fTime) : m_fTime(fTime) {}

    // Runs each callback still present, in order; the list is read again at each step.
    void ExecDelegates();
    // One frame: counts down and fires once the remaining time reaches 0; with auto
    // reset an overrun carries into the next period.
    void UpdateTimer();
    // Starts a full period; a period of 0 or less fires at once.
    void ResetTimer();

    const std::vector<Shared<Callback>>& a_vDelegates() const { return m_vDelegates; }
    void a_vDelegates(std::vector<Shared<Callback>> vDelegates) { m_vDelegates = std::move(vDelegates); }
    bool a_bUseGameTime() const { return m_bUseGameTime; }
    void a_bUseGameTime(bool bUseGameTime) { m_bUseGameTime = bUseGameTime; }
    bool a_bAutoReset() const { return m_bAutoReset; }
    void a_bAutoReset(bool bAutoReset) { m_bAutoReset = bAutoReset; }
    float a_fTime() const { return m_fTime; }
    void a_fTime(float fTime) { m_fTime = fTime; }
    float a_fRemainTime() const { return m_fRemain; }

private:
    std::vector<Shared<Callback>> m_vDelegates;
    bool m_bUseGameTime = false;
    bool m_bAutoReset = false;
    float m_fTime = 1.0f;
    float m_fRemain = 0.0f;
};
