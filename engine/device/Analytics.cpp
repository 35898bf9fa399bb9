#include "engine/device/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

constexpr const char* kSource = "Analytics";

ServiceSlot<Analytics>& Slot()
{
    static ServiceSlot<Analytics> slot(
        [] { return std::unique_ptr<Analytics>(std::make_unique<DesktopAnalytics>()); });
    return slot;
}

} // namespace

Analytics& Analytics::Instance()
{
    return Slot().Get();
}

void Analytics::Install(std::unique_ptr<Analytics> service)
{
    Slot().Set(std::move(service));
}

void DesktopAnalytics::Start(const std::string& appId, const std::string& appKey)
{
    m_started = true;
    // The key stays out of the log: only whether one was given.
    Log::Trace(kSource, fmt::format("started for app {} ({})", appId, appKey.empty() ? "no key" : "key set"));
}

void DesktopAnalytics::ReportPayment(const std::string& itemName, int quantity, const std::string& currency,
                                     double price)
{
    Log::Trace(kSource, fmt::format("payment: {} x{} at {} {}", itemName, quantity, price, currency));
}

} // namespace engine
