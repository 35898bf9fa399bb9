#include "engine/device/NetworkActivity.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> g_inFlight{0};

} // namespace

void NetworkActivity::Begin()
{
    g_inFlight.fetch_add(1);
}

void NetworkActivity::End()
{
    // An unbalanced End must not make later waits look finished.
    int current = g_inFlight.load();
    while (current > 0 && !g_inFlight.compare_exchange_weak(current, current - 1)) {
    }
}

int NetworkActivity::InFlight()
{
    return g_inFlight.load();
}

} // namespace engine
