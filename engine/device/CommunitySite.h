#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

enum class CommunityPage : std::uint8_t { Home, Notices, Events, Menu };

std::string_view ToString(CommunityPage page);

// The game's community site: its pages and a small floating widget.
class CommunitySite {
public:
    virtual ~CommunitySite() = default;

    virtual void Open(CommunityPage page) = 0;
    // Whether the widget shows while the site is closed.
    virtual void SetWidgetShown(bool shown) = 0;
    virtual bool IsWidgetShown() const = 0;
    // Takes the widget off the screen (leaving the game).
    virtual void StopWidget() = 0;

    static CommunitySite& Instance();
    static void Install(std::unique_ptr<CommunitySite> service);
};

// Logs what it is asked and opens nothing.
class DesktopCommunitySite : public CommunitySite {
public:
    void Open(CommunityPage page) override;
    void SetWidgetShown(bool shown) override;
    bool IsWidgetShown() const override { return m_widgetShown; }
    void StopWidget() override;

private:
    bool m_widgetShown = false;
};

} // namespace engine
