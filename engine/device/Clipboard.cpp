#include "engine/device/Clipboard.h"

#include <SDL.h>

#include "engine/device/ServiceSlot.h"
#include "engine/device/Window.h"

namespace engine {
namespace {

ServiceSlot<Clipboard>& Slot()
{
    static ServiceSlot<Clipboard> slot(
        [] { return std::unique_ptr<Clipboard>(std::make_unique<DesktopClipboard>()); });
    return slot;
}

} // namespace

Clipboard& Clipboard::Instance()
{
    return Slot().Get();
}

void Clipboard::Install(std::unique_ptr<Clipboard> service)
{
    Slot().Set(std::move(service));
}

std::string DesktopClipboard::Text() const
{
    if (!Window::IsOpen()) {
        return m_text;
    }
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void DesktopClipboard::SetText(const std::string& text)
{
    if (Window::IsOpen() && SDL_SetClipboardText(text.c_str()) == 0) {
        return;
    }
    m_text = text;
}

} // namespace engine
