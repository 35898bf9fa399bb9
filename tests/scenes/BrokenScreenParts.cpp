#include "tests/scenes/BrokenScreenParts.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(solvane::journeys::BrokenScreen)

namespace solvane::journeys {

namespace {

// Half a second of frames at 60 a second.
constexpr int kBreakingFrame = 30;

} // namespace

void BrokenScreen::OnFrame()
{
    if (++m_frames == kBreakingFrame) {
        engine::Log::Error("BrokenScreen", "broken on purpose");
    }
}

} // namespace solvane::journeys
