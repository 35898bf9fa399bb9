#include "engine/device/WebView.h"

#include <algorithm>

#include "engine/device/DeviceQueue.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/UiRoot.h"

namespace engine {
namespace {

// Over the popup's own widgets, as a native view over the screen would be.
constexpr int kPanelDepth = 1000;
constexpr int kMargin = 24;

} // namespace

void WebView::Init(Shared<Callback> onFromScript, Shared<Callback> onError, Shared<Callback> onLoaded,
                   Shared<Callback> onNavigation)
{
    m_onFromScript = std::move(onFromScript);
    m_onError = std::move(onError);
    m_onLoaded = std::move(onLoaded);
    m_onNavigation = std::move(onNavigation);
}

void WebView::SetArea(glm::vec2 centre, glm::vec2 size)
{
    m_centre = centre;
    m_size = size;
    UpdatePanel();
}

void WebView::SetVisible(bool visible)
{
    m_visible = visible;
    UpdatePanel();
}

void WebView::LoadUrl(const std::string& address)
{
    if (!IsWebAddress(address)) {
        Answer(m_onError, "cannot open " + address);
        return;
    }
    if (m_current + 1 < static_cast<int>(m_history.size())) {
        m_history.resize(static_cast<std::size_t>(m_current + 1));
    }
    m_history.push_back(address);
    m_current = static_cast<int>(m_history.size()) - 1;
    Loaded();
}

std::string WebView::Address() const
{
    return m_current < 0 ? std::string() : m_history[static_cast<std::size_t>(m_current)];
}

void WebView::GoBack()
{
    if (CanGoBack()) {
        --m_current;
        Loaded();
    }
}

void WebView::GoForward()
{
    if (CanGoForward()) {
        ++m_current;
        Loaded();
    }
}

void WebView::Loaded()
{
    UpdatePanel();
    Answer(m_onLoaded, Address());
    Answer(m_onNavigation, {});
}

void WebView::UpdatePanel()
{
    auto root = UiRoot::First();
    auto object = GetObject().TryLock();
    if (!root || !object || object->IsTemplate()) {
        return;
    }
    if (!m_panel) {
        m_panel = Object::Create("WebViewPanel", object->Self());
        m_panel->SetLayer(object->Layer());
        m_background = m_panel->AddComponent<Sprite>();
        m_background->SetColor({0.94f, 0.94f, 0.94f, 1.0f});
        m_background->SetDepth(kPanelDepth);
        // The page takes the touches over its area.
        m_panel->AddComponent<TouchCollider>();
        auto text = Object::Create("Address", m_panel);
        text->SetLayer(object->Layer());
        m_address = text->AddComponent<Label>();
        m_address->SetColor({0.15f, 0.15f, 0.2f, 1.0f});
        m_address->SetDepth(kPanelDepth + 1);
        m_address->SetOverflow(Overflow::ShrinkContent);
    }
    m_panel->SetActive(m_visible);
    // Pixels to UI units, with y up from the screen's centre.
    const float units = root->PixelSizeAdjustment();
    const glm::vec2 size = m_size * units;
    m_background->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    m_address->SetWidth(std::max(2, static_cast<int>(size.x) - 2 * kMargin));
    m_address->SetText(Address());
    const auto rootObject = root->GetObject().Lock();
    m_panel->SetPosition(rootObject->TransformPoint({m_centre.x * units, -m_centre.y * units, 0.0f}));
}

void WebView::Answer(Shared<Callback> callback, std::string text)
{
    if (!callback) {
        return;
    }
    DeviceQueue::Post("WebView", [self = SelfAs<WebView>(), callback, text = std::move(text)] {
        auto object = self ? self->GetObject().TryLock() : nullptr;
        if (!object || object->IsDestroyed() || self->IsDestroyed()) {
            return;
        }
        if (callback->Bind() && callback->SlotCount() > 0) {
            callback->SetSlot(0, Value(text));
        }
        callback->Invoke();
    });
}

} // namespace engine

ENGINE_DESCRIBE(engine::WebView)
