#include "engine/device/WebView.h"

#include "engine/device/DeviceQueue.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

namespace engine {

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
    Answer(m_onLoaded, Address());
    Answer(m_onNavigation, {});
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
