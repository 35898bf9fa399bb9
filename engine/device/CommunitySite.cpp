#include "engine/device/CommunitySite.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

constexpr const char* kSource = "CommunitySite";

ServiceSlot<CommunitySite>& Slot()
{
    static ServiceSlot<CommunitySite> slot(
        [] { return std::unique_ptr<CommunitySite>(std::make_unique<DesktopCommunitySite>()); });
    return slot;
}

} // namespace

std::string_view ToString(CommunityPage page)
{
    switch (page) {
    case CommunityPage::Home:
        return "home";
    case CommunityPage::Notices:
        return "notices";
    case CommunityPage::Events:
        return "events";
    case CommunityPage::Menu:
        return "menu";
    }
    return "unknown";
}

CommunitySite& CommunitySite::Instance()
{
    return Slot().Get();
}

void CommunitySite::Install(std::unique_ptr<CommunitySite> service)
{
    Slot().Set(std::move(service));
}

void DesktopCommunitySite::Open(CommunityPage page)
{
    Log::Trace(kSource, "open the " + std::string(ToString(page)) + " page");
}

void DesktopCommunitySite::SetWidgetShown(bool shown)
{
    m_widgetShown = shown;
    Log::Trace(kSource, shown ? "widget shown" : "widget hidden");
}

void DesktopCommunitySite::StopWidget()
{
    m_widgetShown = false;
    Log::Trace(kSource, "widget stopped");
}

} // namespace engine
