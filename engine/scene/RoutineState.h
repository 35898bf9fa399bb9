#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;
class Operation;

// The life of one started routine: its coroutine frame, its owner, what it waits for
// and who waits for it. Held by its owner, by the scheduler while it waits, and by
// every handle.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    enum class Wait : std::uint8_t {
        None,
        NextFrame,
        EndOfFrame,
        Seconds,
        RealSeconds,
        Routine,
        Operation,
        Woken
    };

    RoutineState(std::coroutine_handle<Routine::promise_type> frame, std::weak_ptr<Component> owner);
    ~RoutineState();
    // Routine frames in memory, running or waiting.
    static int LiveCount();

    bool IsDone() const { return m_done; }
    const std::weak_ptr<Component>& Owner() const { return m_owner; }

    // Runs the frame to its next wait. When it ends, its waiters run at once.
    void Resume();
    // Unwinds the frame (its guards run), or marks it to be unwound as soon as it
    // stops running. Its waiters are woken at the next routine pass.
    void Kill();

    void WaitNextFrame();
    void WaitEndOfFrame();
    void WaitSeconds(double until, bool real);
    void WaitRoutine(const std::shared_ptr<RoutineState>& awaited);
    void WaitOperation(std::shared_ptr<Operation> operation);

    // The routine whose frame `handle` is.
    static std::shared_ptr<RoutineState> FromFrame(std::coroutine_handle<> handle);

    // The scheduler's two passes, run by the world each frame.
    static void RunFramePass();
    static void RunEndOfFramePass();
    // Kills every waiting routine (world teardown).
    static void KillAll();

private:
    void Finish();
    void WakeWaiters(bool now);
    bool ReadyInFramePass() const;
    void Schedule(Wait wait);
    static void RunPass(bool endOfFrame);

    std::coroutine_handle<Routine::promise_type> m_frame;
    std::weak_ptr<Component> m_owner;
    std::string m_ownerClass;
    Wait m_wait = Wait::None;
    double m_until = 0.0;
    // The place of the latest wait in the scheduler; older places are stale.
    std::uint64_t m_ticket = 0;
    std::shared_ptr<Operation> m_operation;
    std::vector<std::weak_ptr<RoutineState>> m_waiters;
    bool m_done = false;
    bool m_running = false;
    bool m_killRequested = false;
};

} // namespace engine
