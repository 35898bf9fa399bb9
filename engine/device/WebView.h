#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Callback;
class Label;
class Object;
class TextureWidget;
struct WebPageText;

// An in-game web page over an area of the screen. The desktop form fetches the page
// and draws its title and text blocks on a plain panel (the address while it loads);
// it runs no script and follows no link by itself. It keeps the page history. Its
// answers come in a later frame, on the main thread, through the callbacks given to
// Init: a page that cannot be had (no answer, an error status, nothing to read)
// answers through onError instead of onLoaded.
class WebView : public Component {
    ENGINE_CLASS(WebView, Component)
public:
    // The callbacks' first slot gets the text: a message from the page's script, an
    // error text, or the address that loaded. `onNavigation` hears that going back or
    // forward may have changed.
    void Init(Shared<Callback> onFromScript, Shared<Callback> onError, Shared<Callback> onLoaded,
              Shared<Callback> onNavigation);
    // The area in screen pixels: its centre as an offset from the screen's centre
    // (y down) and its size.
    void SetArea(glm::vec2 centre, glm::vec2 size);
    glm::vec2 AreaCentre() const { return m_centre; }
    glm::vec2 AreaSize() const { return m_size; }

    // Opens a page as the newest entry of the history; pages after the current one
    // are dropped. Anything but a web address answers with an error.
    void LoadUrl(const std::string& address);
    void SetVisible(bool visible);
    bool IsVisible() const { return m_visible; }
    // The page shown, empty before the first load.
    std::string Address() const;
    // The title of the page shown, empty before the first load or for a page without one.
    const std::string& Title() const { return m_pageTitle; }

    bool CanGoBack() const { return m_current > 0; }
    bool CanGoForward() const { return m_current + 1 < static_cast<int>(m_history.size()); }
    void GoBack();
    void GoForward();

private:
    void Answer(Shared<Callback> callback, std::string text);
    // Fetches the current entry; a newer navigation makes an older fetch's answer void.
    void Navigate();
    Routine Fetch(std::string address, int serial);
    void ShowPage(const WebPageText& page);
    // The plain panel that stands for the page: the area, with the page's text (or the
    // address while it loads) on it.
    void UpdatePanel();

    Shared<Callback> m_onFromScript;
    Shared<Callback> m_onError;
    Shared<Callback> m_onLoaded;
    Shared<Callback> m_onNavigation;
    glm::vec2 m_centre{0.0f};
    glm::vec2 m_size{0.0f};
    Ref<Object> m_panel;
    Ref<TextureWidget> m_background;
    Ref<Label> m_address;
    Ref<Label> m_title;
    Ref<Label> m_body;
    std::string m_pageTitle;
    std::vector<std::string> m_history;
    int m_current = -1;
    int m_serial = 0;
    bool m_visible = false;
};

} // namespace engine
