#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace solvane::testing {

// A fresh world for one test. Any error logged during the test fails it, unless the
// test takes the errors it expects with TakeErrors.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of `seconds` each.
    void Frames(int count, float seconds = 1.0f / 60.0f);
    // Runs frames until done() holds or `limit` seconds of real time have passed, so that
    // work on other threads (file reads, requests) gets its time on a busy machine.
    bool FramesUntil(const std::function<bool()>& done, double limit = 30.0);
    // Runs frames of no game time for that many seconds of real time, letting other
    // threads work.
    void FramesFor(double seconds);
    std::vector<std::string> TakeErrors();

private:
    int m_listener = 0;
    std::vector<std::string> m_errors;
};

} // namespace solvane::testing
