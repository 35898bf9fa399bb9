#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// The game's one window with its GL ES 3 context. Without a window (tests, tools) the
// screen still has a size, which Width and Height report and SetSize changes.
class Window {
public:
    // Opens a resizable, high-DPI window and its context, and starts the draw pass.
    // Fails with one clear line when there is no display or no usable context.
    // SDL_VIDEODRIVER=offscreen gives a context without a display.
    static Status Open(const std::string& title, int width, int height);
    static void Close();
    static bool IsOpen();

    // Moves the system's pending events (mouse, touches, keys, resizing, minimising,
    // closing) into the input queue.
    static void PumpEvents();
    // Shows the frame drawn in this frame's Draw phase (with vsync where the display
    // has it), then waits so that frames come no faster than Time::TargetFrameRate().
    static void Present();

    // Size of the drawn picture in pixels.
    static int Width();
    static int Height();
    // Resizes the window, or sets the screen size used without one.
    static void SetSize(int width, int height);

    // The last drawn frame as PNG bytes; fails when nothing has been drawn.
    static Result<std::vector<std::uint8_t>> ReadPixels();
};

} // namespace engine
