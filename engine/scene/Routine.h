#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class Operation;
class RoutineState;

// A handle to a started routine. Stays testable after the routine has ended; an
// empty handle reads as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsDone() const;
    explicit operator bool() const { return m_state != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }

    // Waiting for a handle resumes the waiter as soon as that routine ends; an empty
    // handle or an ended routine lets the waiter go on at once.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.m_state == b.m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

// A resumable routine: a C++20 coroutine that runs on the main thread, one step per
// wait. Making one runs nothing; Component::StartRoutine runs it to its first wait.
// Parameters are taken by value, so they live in the routine's own frame.
class Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;
        std::exception_ptr error;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // `co_await Child()` starts the child on the same owner and waits for it.
        RoutineHandle await_transform(Routine child);
        template <class T> T&& await_transform(T&& awaitable) noexcept { return std::forward<T>(awaitable); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to whoever starts it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

// Waits for the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

// Waits for this many seconds of scaled game time (stops while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

// Waits for this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

// Waits until an operation (request, bundle or scene load) is done. An empty one
// does not wait. The waiter keeps the operation alive.
struct WaitFor {
    std::shared_ptr<Operation> operation;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

} // namespace engine
