/*
 * Starts and stops a world around a test, steps its frames and turns logged errors into test
 * failures. A log listener collects errors into m_errors from before the start until after the
 * shutdown, and TearDown reports whatever TakeErrors has not removed.
 */
#include "tests/support/WorldTest.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace solvane::testing {
namespace {
// Guards m_errors, since a message may be logged on another thread while a test takes the list.
std::mutex g_errorsMutex;
} // namespace

void WorldTest::SetUp()
{
    m_listener = engine::Log::AddListener(
        [this](engine::LogLevel level, std::string_view source, std::string_view message) {
            if (level == engine::LogLevel::Error) {
                std::lock_guard lock(g_errorsMutex);
                m_errors.push_back(std::string(source) + ": " + std::string(message));
            }
        });
    engine::World::Start("test");
}

void WorldTest::TearDown()
{
    // Shut down while the listener is still there, so errors logged by the shutdown count too.
    engine::World::Shutdown();
    engine::Log::RemoveListener(m_listener);
    for (const auto& error : TakeErrors()) {
        ADD_FAILURE() << "logged error: " << error;
    }
}

void WorldTest::Frames(int count, float seconds)
{
    for (int i = 0; i < count; ++i) {
        engine::World::Step(seconds);
    }
}

// The condition is tested before the first frame, so one that already holds runs no frame. The
// limit is checked between frames and cannot cut a long one short.
bool WorldTest::FramesUntil(const std::function<bool()>& done, double limit)
{
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limit));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WorldTest::FramesFor(double seconds)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < deadline) {
        Frames(1, 0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> WorldTest::TakeErrors()
{
    // Leaves the list empty, so TearDown reports only errors logged after the last take.
    std::lock_guard lock(g_errorsMutex);
    return std::exchange(m_errors, {});
}

} // namespace solvane::testing
