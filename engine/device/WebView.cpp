/*
 * Shows a fetched web page as labels on a panel and keeps a history of addresses. LoadUrl, GoBack
 * and GoForward move m_current and end in Navigate, which empties the panel and starts the Fetch
 * routine; Fetch reads the answer and hands it to ShowPage. UpdatePanel builds the widgets on
 * first use and lays them out from the stored fields whenever area, visibility or content changes.
 * Results reach the callbacks through the device queue instead of being called in place.
 */
#include "engine/device/WebView.h"

#include <algorithm>
#include <memory>

#include "engine/device/DeviceQueue.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/WebPage.h"
#include "engine/io/Request.h"
#include "engine/render/Texture.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/UiRoot.h"

namespace engine {
namespace {

// Over the popup's own widgets, as a native view over the screen would be.
constexpr int kPanelDepth = 1000;
constexpr int kMargin = 24;
constexpr int kTitleSize = 30;
constexpr int kBodySize = 22;
constexpr int kAddressSize = 18;
constexpr float kTitleGap = 18.0f;
// A guide page is a few kilobytes; a page that is far larger or slower is not one
// this view can show.
constexpr std::size_t kPageBytes = 1024 * 1024;
constexpr long kPageSeconds = 20;
constexpr glm::vec4 kPaper{0.96f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kInk{0.12f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kFaintInk{0.45f, 0.45f, 0.5f, 1.0f};

// Makes a child object with one label, on the parent's layer and one depth step above the panel's
// background, so that the text is not covered by it.
Ref<Label> AddLabel(const Ref<Object>& parent, const char* name, int fontSize, glm::vec4 color)
{
    auto object = Object::Create(name, parent);
    object->SetLayer(parent->Layer());
    auto label = object->AddComponent<Label>();
    label->SetColor(color);
    label->SetDepth(kPanelDepth + 1);
    label->SetFontSize(fontSize);
    // Page text is shown as written, brackets and all.
    label->SetMarkup(false);
    return label;
}

} // namespace

void WebView::Init(Shared<Callback> onFromScript, Shared<Callback> onError, Shared<Callback> onLoaded,
                   Shared<Callback> onNavigation)
{
    m_onFromScript = std::move(onFromScript);
    m_onError = std::move(onError);
    m_onLoaded = std::move(onLoaded);
    m_onNavigation = std::move(onNavigation);
}

// The area is stored even when no panel can be built yet; the next UpdatePanel that finds a UI
// root picks it up.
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
    // A refused address leaves the history and the page on view as they are.
    if (!IsWebAddress(address)) {
        Answer(m_onError, "cannot open " + address);
        return;
    }
    // With three entries and m_current at 0, the history is cut to one entry; the new address then
    // becomes the second and m_current 1.
    if (m_current + 1 < static_cast<int>(m_history.size())) {
        m_history.resize(static_cast<std::size_t>(m_current + 1));
    }
    m_history.push_back(address);
    m_current = static_cast<int>(m_history.size()) - 1;
    Navigate();
}

std::string WebView::Address() const
{
    return m_current < 0 ? std::string() : m_history[static_cast<std::size_t>(m_current)];
}

void WebView::GoBack()
{
    if (CanGoBack()) {
        --m_current;
        Navigate();
    }
}

void WebView::GoForward()
{
    if (CanGoForward()) {
        ++m_current;
        Navigate();
    }
}

void WebView::Navigate()
{
    // Raised before anything else, and also when no fetch follows, so that a routine still waiting
    // for an earlier page can tell that it is out of date.
    ++m_serial;
    ShowPage({});
    // The history has already moved by now, so a listener that asks CanGoBack or CanGoForward gets
    // the new state.
    Answer(m_onNavigation, {});
    auto object = GetObject().TryLock();
    // No fetch starts for an inactive object or a template. The history entry stays, and Address()
    // names the page that was not fetched.
    if (!object || object->IsTemplate() || !object->IsActiveInHierarchy()) {
        Answer(m_onError, "cannot open " + Address() + " in a hidden view");
        return;
    }
    StartRoutine(Fetch(Address(), m_serial));
}

// The address is taken by value because the routine lives on after Navigate has returned; a
// reference to the temporary from Address() would dangle.
Routine WebView::Fetch(std::string address, int serial)
{
    RequestLimits limits;
    limits.maxBytes = kPageBytes;
    limits.totalSeconds = kPageSeconds;
    auto request = std::make_shared<Request>(address, std::nullopt, RequestHeaders{}, limits);
    co_await WaitFor{request};
    // The user may have moved on during the wait. If this fetch was started with serial 4 and
    // GoBack has raised m_serial to 5, it ends here without touching the panel or calling back.
    if (serial != m_serial) {
        co_return;
    }
    const std::string error = request->Error();
    const WebPageText page = error.empty() ? ReadWebPage(request->Text()) : WebPageText{};
    // A page that arrives but has neither title nor text counts as an error; a title alone is
    // enough to show.
    if (!error.empty() || page.IsEmpty()) {
        Answer(m_onError, "The page " + address + " could not be opened (" +
                              (error.empty() ? std::string("nothing to show") : error) + ").");
        co_return;
    }
    ShowPage(page);
    Answer(m_onLoaded, address);
}

void WebView::ShowPage(const WebPageText& page)
{
    // The first call makes sure that the labels exist. The second, at the end, is needed because
    // the title's height and active state decide where the body starts.
    UpdatePanel();
    if (!m_panel) {
        return;
    }
    std::string body;
    for (const auto& paragraph : page.paragraphs) {
        body += (body.empty() ? "" : "\n\n") + paragraph;
    }
    m_pageTitle = page.title;
    m_title->SetText(page.title);
    m_body->SetText(body);
    // The address stands alone while the page loads.
    m_address->GetObject()->SetActive(page.IsEmpty());
    m_title->GetObject()->SetActive(!page.title.empty());
    m_body->GetObject()->SetActive(!body.empty());
    UpdatePanel();
}

void WebView::UpdatePanel()
{
    auto root = UiRoot::First();
    auto object = GetObject().TryLock();
    // Without a UI root, or on a template, nothing is built. No change is lost by this, since a
    // later call reads the same fields.
    if (!root || !object || object->IsTemplate()) {
        return;
    }
    if (!m_panel) {
        m_panel = Object::Create("WebViewPanel", object->Self());
        m_panel->SetLayer(object->Layer());
        m_background = m_panel->AddComponent<TextureWidget>();
        m_background->SetTexture(Texture::White());
        m_background->SetColor(kPaper);
        m_background->SetDepth(kPanelDepth);
        // The page takes the touches over its area.
        m_panel->AddComponent<TouchCollider>();
        m_address = AddLabel(m_panel, "Address", kAddressSize, kFaintInk);
        m_address->SetOverflow(Overflow::ShrinkContent);
        m_title = AddLabel(m_panel, "Title", kTitleSize, kInk);
        m_title->SetOverflow(Overflow::ResizeHeight);
        m_title->SetPivot(Pivot::Top);
        m_title->SetAlignment(TextAlignment::Center);
        m_title->GetObject()->SetActive(false);
        m_body = AddLabel(m_panel, "Body", kBodySize, kInk);
        m_body->SetOverflow(Overflow::ClampContent);
        m_body->SetPivot(Pivot::TopLeft);
        m_body->SetAlignment(TextAlignment::Left);
        m_body->GetObject()->SetActive(false);
    }
    m_panel->SetActive(m_visible);
    // Pixels to UI units, with y up from the screen's centre.
    const float units = root->PixelSizeAdjustment();
    // An area of 800 by 600 pixels at 0.5 units per pixel becomes 400 by 300 units: the text is
    // 400 - 48 = 352 wide and `top` is 150 - 24 = 126.
    const glm::vec2 size = m_size * units;
    m_background->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    const int textWidth = std::max(2, static_cast<int>(size.x) - 2 * kMargin);
    m_address->SetWidth(textWidth);
    m_address->SetText(Address());
    // The title at the top, the text blocks below it down to the bottom margin.
    const float top = size.y / 2.0f - kMargin;
    m_title->SetWidth(textWidth);
    m_title->GetObject()->SetLocalPosition({0.0f, top, 0.0f});
    // Read after the text and width are set, because the title's height follows its content. A
    // hidden title takes no room. In the example above, a title 36 high takes 54 with its gap, so
    // the body starts at 72, is 198 high and ends at -126, the bottom margin.
    const float titleHeight =
        m_title->GetObject()->IsActiveSelf() ? static_cast<float>(m_title->Height()) + kTitleGap : 0.0f;
    m_body->SetSize(textWidth, std::max(2, static_cast<int>(size.y - 2.0f * kMargin - titleHeight)));
    // The body hangs from its top left corner, hence half the text width to the left; the title
    // hangs from its top centre and stays at x 0.
    m_body->GetObject()->SetLocalPosition({-textWidth / 2.0f, top - titleHeight, 0.0f});
    const auto rootObject = root->GetObject().Lock();
    // The centre is measured from the middle of the screen, so it goes through the root's
    // transform and does not depend on where this view's object sits. The sign of y turns from
    // down to up.
    m_panel->SetPosition(rootObject->TransformPoint({m_centre.x * units, -m_centre.y * units, 0.0f}));
}

void WebView::Answer(Shared<Callback> callback, std::string text)
{
    if (!callback) {
        return;
    }
    DeviceQueue::Post("WebView", [self = SelfAs<WebView>(), callback, text = std::move(text)] {
        // The view may be gone by the time the queue runs this; the callback is then dropped.
        auto object = self ? self->GetObject().TryLock() : nullptr;
        if (!object || object->IsDestroyed() || self->IsDestroyed()) {
            return;
        }
        // A callback without slots is still invoked, just without the text.
        if (callback->Bind() && callback->SlotCount() > 0) {
            callback->SetSlot(0, Value(text));
        }
        callback->Invoke();
    });
}

} // namespace engine

ENGINE_DESCRIBE(engine::WebView)
