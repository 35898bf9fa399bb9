/*
 * Runs coroutines in steps on behalf of their owner components. A co_await suspends the frame and
 * records in its RoutineState what it waits for; timed, frame and operation waits also enter one
 * process-wide list. The two passes go through that list and resume what is ready, while a routine
 * waiting for another is kept in that one's waiter list instead. A routine ends through Finish()
 * when its body is over or through Kill() when it is stopped, and both leave m_done set, drop it
 * from its owner and wake its waiters.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Operation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// One place in the waiting list. It counts only while its ticket equals the state's m_ticket;
// otherwise a pass drops it.
struct Scheduled {
    std::shared_ptr<RoutineState> state;
    std::uint64_t ticket;
};

// Routines waiting for a pass, in the order they began to wait.
struct Scheduler {
    std::vector<Scheduled> waiting;
    std::uint64_t nextTicket = 1;
};

Scheduler& TheScheduler()
{
    static Scheduler scheduler;
    return scheduler;
}

std::string DescribeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

Routine Routine::promise_type::get_return_object()
{
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

// With the owner gone the child is never run: its frame is destroyed with the parameter, and the
// empty handle reads as done, so the parent goes straight on.
RoutineHandle Routine::promise_type::await_transform(Routine child)
{
    auto self = state.lock();
    auto owner = self ? self->Owner().lock() : nullptr;
    if (!owner) {
        return RoutineHandle();
    }
    return owner->StartRoutine(std::move(child));
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle) {
        m_handle.destroy();
    }
}

bool RoutineHandle::IsDone() const
{
    return !m_state || m_state->IsDone();
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitRoutine(m_state);
    }
}

void NextFrame::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitNextFrame();
    }
}

void EndOfFrame::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitEndOfFrame();
    }
}

// The deadline is fixed here, once. A wait of 2.5 begun at 10.0 ends in the first frame pass at or
// after 12.5. Zero seconds still suspends until a pass.
void WaitSeconds::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitSeconds(Time::SinceStart() + seconds, false);
    }
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitSeconds(Time::RealSinceStart() + seconds, true);
    }
}

bool WaitFor::await_ready() const
{
    return !operation || operation->IsDone();
}

void WaitFor::await_suspend(std::coroutine_handle<> waiter) const
{
    if (auto state = RoutineState::FromFrame(waiter)) {
        state->WaitOperation(operation);
    }
}

namespace {
std::atomic<int> g_liveRoutines{0};
} // namespace

RoutineState::RoutineState(std::coroutine_handle<Routine::promise_type> frame, std::weak_ptr<Component> owner)
    : m_frame(frame), m_owner(std::move(owner))
{
    g_liveRoutines.fetch_add(1, std::memory_order_relaxed);
    // The name is copied now because the owner may no longer exist when an error has to be logged.
    if (auto target = m_owner.lock()) {
        m_ownerClass = target->GetClass().Name();
    }
}

RoutineState::~RoutineState()
{
    g_liveRoutines.fetch_sub(1, std::memory_order_relaxed);
    // Still set only if the routine was dropped without ending, since Finish() and Kill() both
    // empty it.
    if (m_frame) {
        m_frame.destroy();
    }
}

int RoutineState::LiveCount()
{
    return g_liveRoutines.load(std::memory_order_relaxed);
}

// The handle must belong to a Routine coroutine, as its address is reinterpreted with that promise
// type. The waits above can therefore be awaited only from a Routine.
std::shared_ptr<RoutineState> RoutineState::FromFrame(std::coroutine_handle<> handle)
{
    auto typed = std::coroutine_handle<Routine::promise_type>::from_address(handle.address());
    return typed.promise().state.lock();
}

void RoutineState::Resume()
{
    // A running frame must not be resumed again, which the language leaves undefined.
    if (m_done || m_running || !m_frame) {
        return;
    }
    // The body may drop the last other reference to this state, for instance by destroying its
    // owner.
    auto keepAlive = shared_from_this();
    m_wait = Wait::None;
    m_operation.reset();
    // Makes the place of the wait just ended stale: an entry with ticket 7 no longer matches once
    // m_ticket is 8.
    ++m_ticket;
    m_running = true;
    m_frame.resume();
    m_running = false;
    // Tested before done(), because a frame that ended by an exception is done as well. The error
    // is only logged; waiters go on as after a normal end.
    if (auto error = m_frame.promise().error) {
        m_frame.promise().error = nullptr;
        Log::Error(m_ownerClass, fmt::format("routine stopped by an error: {}", DescribeError(error)));
        Finish();
        return;
    }
    if (m_frame.done()) {
        Finish();
        return;
    }
    // A kill asked for during the step is carried out now that the frame is suspended. If the body
    // ended in that same step, the request has no further effect.
    if (m_killRequested) {
        Kill();
    }
}

void RoutineState::Finish()
{
    auto keepAlive = shared_from_this();
    m_frame.destroy();
    m_frame = {};
    // Set before the waiters run, since they resume inside this call and may ask whether this
    // routine is done.
    m_done = true;
    if (auto owner = m_owner.lock()) {
        std::erase(owner->m_routines, keepAlive);
    }
    WakeWaiters(true);
}

void RoutineState::Kill()
{
    if (m_done) {
        return;
    }
    // Destroying a frame that is not suspended is undefined, so Resume() does it after the step.
    if (m_running) {
        m_killRequested = true;
        return;
    }
    auto keepAlive = shared_from_this();
    // Set before unwinding, so a guard that kills this routine again returns at once.
    m_done = true;
    m_wait = Wait::None;
    m_operation.reset();
    if (auto owner = m_owner.lock()) {
        std::erase(owner->m_routines, keepAlive);
    }
    // Unwinding runs the guards on the routine's stack, which may start or stop others.
    auto frame = std::exchange(m_frame, {});
    frame.destroy();
    WakeWaiters(false);
}

void RoutineState::WakeWaiters(bool now)
{
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (const auto& weak : waiters) {
        auto waiter = weak.lock();
        // A waiter may have been killed or resumed since it was added.
        if (!waiter || waiter->m_done || waiter->m_wait != Wait::Routine) {
            continue;
        }
        if (now) {
            waiter->Resume();
        } else {
            waiter->Schedule(Wait::Woken);
        }
    }
}

void RoutineState::Schedule(Wait wait)
{
    m_wait = wait;
    auto& scheduler = TheScheduler();
    const auto ticket = scheduler.nextTicket++;
    m_ticket = ticket;
    scheduler.waiting.push_back({shared_from_this(), ticket});
}

void RoutineState::WaitNextFrame()
{
    Schedule(Wait::NextFrame);
}

void RoutineState::WaitEndOfFrame()
{
    Schedule(Wait::EndOfFrame);
}

void RoutineState::WaitSeconds(double until, bool real)
{
    m_until = until;
    Schedule(real ? Wait::RealSeconds : Wait::Seconds);
}

void RoutineState::WaitRoutine(const std::shared_ptr<RoutineState>& awaited)
{
    // Goes through the list so that the suspended waiter is sure to be picked up by a pass.
    if (!awaited || awaited->m_done) {
        Schedule(Wait::Woken);
        return;
    }
    m_wait = Wait::Routine;
    // The waiter takes no place in the list here, so it is its owner that keeps it alive
    // meanwhile.
    awaited->m_waiters.push_back(weak_from_this());
}

void RoutineState::WaitOperation(std::shared_ptr<Operation> operation)
{
    m_operation = std::move(operation);
    Schedule(Wait::Operation);
}

bool RoutineState::ReadyInFramePass() const
{
    switch (m_wait) {
    case Wait::NextFrame:
    case Wait::Woken:
        return true;
    case Wait::Seconds:
        return Time::SinceStart() >= m_until;
    case Wait::RealSeconds:
        return Time::RealSinceStart() >= m_until;
    case Wait::Operation:
        return !m_operation || m_operation->IsDone();
    // End-of-frame waits land here and stay in the list for the other pass.
    default:
        return false;
    }
}

void RoutineState::RunPass(bool endOfFrame)
{
    auto& scheduler = TheScheduler();
    // The list is taken out first, so a wait begun during this pass goes to a fresh one. A routine
    // that loops on NextFrame thus runs one step per pass.
    auto pending = std::move(scheduler.waiting);
    scheduler.waiting.clear();
    std::vector<Scheduled> notYet;
    for (auto& entry : pending) {
        auto& state = entry.state;
        if (state->m_done || state->m_ticket != entry.ticket) {
            continue;
        }
        const bool ready = endOfFrame ? (state->m_wait == Wait::EndOfFrame || state->m_wait == Wait::Woken)
                                      : state->ReadyInFramePass();
        if (ready) {
            state->Resume();
        } else {
            notYet.push_back(std::move(entry));
        }
    }
    // Those still waiting keep their place ahead of the ones that began to wait now.
    notYet.insert(notYet.end(), std::make_move_iterator(scheduler.waiting.begin()),
                  std::make_move_iterator(scheduler.waiting.end()));
    // With A and C ready and B not, and A and C waiting again, the new order is B, A, C.
    scheduler.waiting = std::move(notYet);
}

void RoutineState::RunFramePass()
{
    RunPass(false);
}

void RoutineState::RunEndOfFramePass()
{
    RunPass(true);
}

void RoutineState::KillAll()
{
    auto& scheduler = TheScheduler();
    // Killing a routine puts its waiters into the list, and guards may start new routines, so one
    // round may not be enough. If A waits for B, the first round kills B and the second kills A.
    while (!scheduler.waiting.empty()) {
        auto pending = std::move(scheduler.waiting);
        scheduler.waiting.clear();
        for (auto& entry : pending) {
            entry.state->Kill();
        }
    }
}

} // namespace engine
