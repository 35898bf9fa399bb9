/*
 * Holds the process's SDL window and its OpenGL ES context and ties them to input and frame
 * timing. Open brings up SDL, the window, the context, Graphics and Input in that order, and Fail
 * takes a partial start down again. While the window is open, PumpEvents turns SDL events into
 * entries of the input queue, and Present swaps the buffers and holds the frame rate. The
 * functions share one WindowState, in which a null `window` means closed.
 */
#include "engine/device/Window.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/device/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kNoDisplay =
    "cannot open a window: no display (SDL_VIDEODRIVER=offscreen runs without one)";

// The size is that of the drawable in pixels, which on a high-DPI display differs from the
// window's size in points. Its starting values serve as the screen size until a window opens or
// SetSize is called.
struct WindowState {
    SDL_Window* window = nullptr;
    // A closed window, hidden and kept for the next Open: destroying the last window
    // unloads the GL driver, which then leaves its lifelong allocations behind as leaks.
    SDL_Window* parked = nullptr;
    SDL_GLContext context = nullptr;
    int width = 1280;
    int height = 720;
    // The moment before which Present does not return while a target frame rate is set.
    Clock::time_point nextFrame{};
    // The pointer number of each finger now on the screen, by SDL's finger id.
    std::map<SDL_FingerID, int> fingers;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
WindowState& State()
{
    static WindowState state;
    return state;
}

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return result;
}

// Drivers that show nothing; used only when asked for by name.
bool IsHeadlessDriver(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool DriverRequested(std::string_view driver)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Searches the whole variable, so a list such as "x11,offscreen" counts as asking for either
    // driver.
    return asked != nullptr && Lower(asked).find(driver) != std::string::npos;
}

void UpdateDrawableSize()
{
    auto& state = State();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    // A window may report an empty drawable; the last real size then stays, and Width and Height
    // do not drop to zero.
    if (width > 0 && height > 0) {
        state.width = width;
        state.height = height;
    }
}

// Window coordinates (points, y down) to screen pixels (y up).
glm::vec2 ToScreen(int x, int y)
{
    auto& state = State();
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(state.window, &pointsWide, &pointsHigh);
    if (pointsWide <= 0 || pointsHigh <= 0) {
        return glm::vec2(static_cast<float>(x), static_cast<float>(state.height - y));
    }
    // In a window of 640 by 360 points drawn at 1280 by 720 pixels both scales are 2, so a click
    // at (100, 60) becomes (200, 600).
    const float scaleX = static_cast<float>(state.width) / static_cast<float>(pointsWide);
    const float scaleY = static_cast<float>(state.height) / static_cast<float>(pointsHigh);
    return glm::vec2(static_cast<float>(x) * scaleX, static_cast<float>(pointsHigh - y) * scaleY);
}

// Gives a finger its pointer number. An unknown finger gets a new one if `add` is set and -1
// otherwise.
int FingerPointer(SDL_FingerID finger, bool add)
{
    auto& fingers = State().fingers;
    if (const auto found = fingers.find(finger); found != fingers.end()) {
        return found->second;
    }
    if (!add) {
        return -1;
    }
    // The smallest free number from 1; 0 is the mouse.
    int pointer = 1;
    // With pointers 1 and 3 in use, the new finger gets 2. The break leaves the loop before the
    // increment, so `pointer` still holds the free number.
    for (bool taken = true; taken; ++pointer) {
        taken = std::any_of(fingers.begin(), fingers.end(),
                            [&](const auto& item) { return item.second == pointer; });
        if (!taken) {
            break;
        }
    }
    fingers.emplace(finger, pointer);
    return pointer;
}

void PushFinger(const SDL_TouchFingerEvent& finger, InputEvent::Kind kind)
{
    // A finger is registered on touch down alone. Movement or release of one whose start was not
    // seen, or was forgotten in Close, gets -1 and is dropped.
    const int pointer = FingerPointer(finger.fingerId, kind == InputEvent::Kind::PointerDown);
    if (pointer < 0) {
        return;
    }
    const auto& state = State();
    // SDL gives finger positions as fractions of the window with y down: (0.25, 0.25) on 1280 by
    // 720 becomes (320, 540).
    const glm::vec2 position(finger.x * static_cast<float>(state.width),
                             (1.0f - finger.y) * static_cast<float>(state.height));
    Input::PushPointer(kind, pointer, position);
    // The number is released after the event has been pushed, so the release still carries it and
    // the next touch can use it again.
    if (kind == InputEvent::Kind::PointerUp) {
        State().fingers.erase(finger.fingerId);
    }
}

void PushSimple(InputEvent::Kind kind)
{
    InputEvent event;
    event.kind = kind;
    Input::Push(std::move(event));
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        UpdateDrawableSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        PushSimple(InputEvent::Kind::Minimise);
        break;
    // A window that is shown or maximised also sends Restore, so one can arrive without a Minimise
    // before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        PushSimple(InputEvent::Kind::Restore);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        PushSimple(InputEvent::Kind::Quit);
        break;
    default:
        break;
    }
}

void HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        PushSimple(InputEvent::Kind::Quit);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        PushSimple(InputEvent::Kind::Minimise);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        PushSimple(InputEvent::Kind::Restore);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes out of touches are skipped; the same touch would otherwise
        // count twice, as pointer 0 and as a finger. Buttons other than the left one are ignored.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            Input::PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                                 : InputEvent::Kind::PointerUp,
                               0, ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::PushPointer(InputEvent::Kind::PointerMove, 0, ToScreen(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // With a flipped wheel direction SDL reports both axes with the opposite sign; this
            // turns them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::PushWheel(glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) *
                             flip);
        }
        break;
    case SDL_FINGERDOWN:
        PushFinger(event.tfinger, InputEvent::Kind::PointerDown);
        break;
    case SDL_FINGERMOTION:
        PushFinger(event.tfinger, InputEvent::Kind::PointerMove);
        break;
    case SDL_FINGERUP:
        PushFinger(event.tfinger, InputEvent::Kind::PointerUp);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated key downs; the first one alone is passed on. Keys go by SDL's
        // name in lower case, such as "left shift", and those without a name are skipped.
        if (event.key.repeat == 0) {
            const char* name = SDL_GetKeyName(event.key.keysym.sym);
            if (name != nullptr && name[0] != '\0') {
                Input::PushKey(Lower(name), event.type == SDL_KEYDOWN);
            }
        }
        break;
    case SDL_TEXTINPUT:
        Input::PushText(event.text.text);
        break;
    default:
        break;
    }
}

// Undoes as much of Open as was done, the context before its window, and returns the error.
// Callers put SDL_GetError() into the text beforehand, so the clean-up calls cannot change the
// message.
Status Fail(std::string text)
{
    auto& state = State();
    if (state.context != nullptr) {
        SDL_GL_DeleteContext(state.context);
        state.context = nullptr;
    }
    if (state.window != nullptr) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failure(std::move(text));
}

} // namespace

Status Window::Open(const std::string& title, int width, int height)
{
    auto& state = State();
    // Opening an open window succeeds and leaves its title and size alone.
    if (state.window != nullptr) {
        return {};
    }
    // Touches stay touches and the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Nothing has been started at this point, so the error is returned directly, without the
    // teardown in Fail.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // Probing for a display here only makes the display libraries print noise.
        return Failure(kNoDisplay);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail(std::string("cannot open a window: no display (") + SDL_GetError() + ")");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver != nullptr ? driver : "";
    // SDL may settle on a driver that shows nothing when no real display answers. The game would
    // then run unseen, so that counts as a failure unless the driver was asked for.
    if (IsHeadlessDriver(driverName) && !DriverRequested(driverName)) {
        return Fail(kNoDisplay);
    }
    // SDL applies these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The picture is drawn off screen with its own depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state.window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state.window == nullptr) {
        return Fail(std::string("cannot open a window: ") + SDL_GetError());
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (state.context == nullptr) {
        return Fail(std::string("cannot open a window: no OpenGL ES 3 context (") + SDL_GetError() + ")");
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    // The result is not checked, since Present also paces the frames by the clock.
    SDL_GL_SetSwapInterval(1);
    // The drawable can be larger than the size asked for, so the real one is read before Graphics
    // starts.
    UpdateDrawableSize();
    if (auto started = Graphics::Start(); !started) {
        return Fail("cannot open a window: " + started.Error());
    }
    Input::Install();
    SDL_StartTextInput();
    state.nextFrame = Clock::now();
    return {};
}

void Window::Close()
{
    auto& state = State();
    if (state.window == nullptr) {
        return;
    }
    // Graphics stops while the context still exists, because GL calls need a current one.
    Graphics::Stop();
    SDL_StopTextInput();
    SDL_GL_DeleteContext(state.context);
    SDL_HideWindow(state.window);
    state.context = nullptr;
    // Clearing `window` here is what makes IsOpen, PumpEvents and Present treat the window as
    // closed. Width and Height keep the last size.
    state.parked = std::exchange(state.window, nullptr);
    state.fingers.clear();
}

bool Window::IsOpen()
{
    return State().window != nullptr;
}

void Window::PumpEvents()
{
    if (State().window == nullptr) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

void Window::Present()
{
    auto& state = State();
    if (state.window == nullptr) {
        return;
    }
    SDL_GL_SwapWindow(state.window);
    const int target = Time::TargetFrameRate();
    // A target of zero or less means no limit beyond the swap itself.
    if (target <= 0) {
        return;
    }
    // Paced by the clock as well: a swap interval is only a request, and virtual or
    // off-screen displays return at once.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    // Stepping from the last deadline and not from the present time keeps the average rate. At 50
    // frames a second the step is 20 ms; a frame 3 ms late leaves the next deadline where it was,
    // and the following wait is 3 ms shorter.
    state.nextFrame += period;
    const auto now = Clock::now();
    // A delay of up to one period is made up by not sleeping; a longer one is written off.
    if (state.nextFrame < now - period) {
        // Far behind (a stall): start counting again instead of rushing.
        state.nextFrame = now;
    } else if (state.nextFrame > now) {
        std::this_thread::sleep_until(state.nextFrame);
    }
}

int Window::Width()
{
    return State().width;
}

int Window::Height()
{
    return State().height;
}

void Window::SetSize(int width, int height)
{
    auto& state = State();
    // At least one pixel each way, so no caller sees an empty screen.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (state.window == nullptr) {
        state.width = width;
        state.height = height;
        return;
    }
    // SDL takes this size in points, so the pixel size is read back afterwards and may differ from
    // the arguments.
    SDL_SetWindowSize(state.window, width, height);
    UpdateDrawableSize();
}

Result<std::vector<std::uint8_t>> Window::ReadPixels()
{
    int width = 0;
    int height = 0;
    // Fills in the width and height of the frame along with its pixels. They belong to that frame,
    // whereas the window may have been resized since.
    const auto pixels = Graphics::LastFrame(width, height);
    if (pixels.empty()) {
        return Failure("no frame has been drawn");
    }
    auto png = EncodePng(width, height, pixels);
    if (png.empty()) {
        return Failure("the frame could not be written as PNG");
    }
    return png;
}

} // namespace engine
