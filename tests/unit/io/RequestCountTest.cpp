/*
 * Compares the shared count of network requests in flight before, during and after a refused, an
 * aborted and a local request.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/device/NetworkActivity.h"
#include "engine/io/Request.h"

// A remote request counts as an answer waited for until it ends, however it ends.
TEST(RequestActivityTest, RemoteRequestsCountUntilTheyEnd)
{
    const int before = engine::NetworkActivity::InFlight();
    {
        engine::Request request("http://127.0.0.1:1/refused");
        EXPECT_EQ(engine::NetworkActivity::InFlight(), before + 1);
        // Waits at most 500 times 10 ms, about five seconds.
        for (int i = 0; i < 500 && !request.IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(request.IsDone());
        // The object still exists here: the end of the transfer lowers the count, not the
        // destructor.
        EXPECT_EQ(engine::NetworkActivity::InFlight(), before);
    }
    {
        engine::Request aborted("http://127.0.0.1:1/refused");
        aborted.Abort();
        // No waiting: the count is already down when Abort returns.
        EXPECT_EQ(engine::NetworkActivity::InFlight(), before);
    }
    engine::Request local("file:///nonexistent/file");
    EXPECT_EQ(engine::NetworkActivity::InFlight(), before) << "local files are no network";
}
