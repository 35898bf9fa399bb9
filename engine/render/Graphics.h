#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// The draw pass: in the Draw phase of every frame, each camera in order draws its sky
// or clear colour, the lit and skinned meshes, blob shadows, particles and the widget
// batches of the layers it sees, into an off-screen picture that is then shown in the
// window and can be read back. Everything here needs the GL context of an open window.
class Graphics {
public:
    // Hooks the pass into the frame; the window calls it when its context is made.
    // Fails with a clear text when the context lacks what the shaders need.
    static Status Start();
    // Frees every GPU object while the context still exists.
    static void Stop();
    static bool IsStarted();

    // Draws one frame at the window's size now (the Draw phase does this).
    static void DrawFrame();
    // Whether the Draw phase draws, as it does unless told otherwise. A program that
    // looks at the picture only now and then turns it off and calls DrawFrame then.
    static void SetDrawEachFrame(bool draw);
    // The last drawn frame as RGBA8 rows from top to bottom, with its size.
    static std::vector<std::uint8_t> LastFrame(int& width, int& height);
    // Draw calls of the last frame.
    static int LastDrawCalls();
    // Textures, meshes and draw lists sent to the GPU since the start: unchanged ones
    // are sent once.
    static int Uploads();
};

} // namespace engine
