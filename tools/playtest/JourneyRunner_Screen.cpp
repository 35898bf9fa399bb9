// What a journey does on the screen: taps, drags, keys, the app going to the
// background, monkey runs, waits and checks on shown texts, and screenshots.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/JourneyRunner.h"
#include "tools/playtest/WidgetFinder.h"

namespace solvane::playtest {
namespace {

using Kind = engine::InputEvent::Kind;

// How long a screen may take no touch at all once a monkey is done.
constexpr float kMonkeyWayOutSeconds = 30.0f;
// The keys a monkey presses: the back key, the movement keys and a few buttons.
constexpr const char* kMonkeyKeys[] = {"escape", "space", "return", "a",  "d",   "w",
                                       "s",      "left",  "right",  "up", "down"};

// UI units to window pixels.
glm::vec2 ToPixels(glm::vec2 units)
{
    // The root's figure is UI units per pixel, hence the division: at 0.5, a drag of 100 units
    // covers 200 window pixels. With no root, or a figure that isn't positive, units pass through
    // unchanged, which also keeps the division from meeting zero.
    auto root = engine::UiRoot::First();
    const float unitsPerPixel = root ? root->PixelSizeAdjustment() : 1.0f;
    return unitsPerPixel > 0.0f ? units / unitsPerPixel : units;
}

// The visible labels holding the step's text, under its node when the line names one.
std::vector<VisibleWidget> LabelsUnder(const JourneyStep& step)
{
    auto labels = WidgetFinder::LabelsWith(step.text, true);
    // An empty `within` means the whole screen, so the list stays as found.
    if (!step.target.within.empty()) {
        std::erase_if(labels, [&step](const VisibleWidget& label) {
            return !WidgetFinder::IsUnder(label, step.target.within);
        });
    }
    return labels;
}

} // namespace

// Queues the whole touch before a frame runs, then steps the frames that consume it. The move
// comes first so that the pointer is already at the point when it goes down. The point is in
// window pixels, not UI units.
engine::Status JourneyRunner::Tap(glm::vec2 point)
{
    engine::Input::PushPointer(Kind::PointerMove, 0, point);
    engine::Input::PushPointer(Kind::PointerDown, 0, point);
    engine::Input::PushPointer(Kind::PointerUp, 0, point);
    // Down shows in one frame, up in the next.
    return Frames(2);
}

// Moves pointer 0 in a straight line from the aimed widget over the step's delta, while pointer 1
// may tap elsewhere. Both aims are settled before any input is pushed, so a target that can't be
// aimed at fails the step with no finger left down.
engine::Status JourneyRunner::Drag(const JourneyStep& step)
{
    auto aim = WidgetFinder::Aim(step.target);
    if (!aim) {
        return engine::Failure(aim.Error());
    }
    const auto from = aim.Value();
    std::optional<glm::vec2> tapped;
    if (step.alsoTapped) {
        auto tapAim = WidgetFinder::Aim(*step.alsoTapped);
        if (!tapAim) {
            return engine::Failure(tapAim.Error());
        }
        tapped = tapAim.Value();
    }
    const auto distance = ToPixels(step.delta);
    // Even a drag of zero seconds gets two moves, so the pointer passes a point halfway before it
    // reaches the end.
    const int frames = std::max(2, FramesFor(step.seconds));
    engine::Input::PushPointer(Kind::PointerMove, 0, from);
    engine::Input::PushPointer(Kind::PointerDown, 0, from);
    // The press gets a frame to itself, so the widget under it sees the touch begin at the start
    // point before any movement arrives.
    if (auto frame = Frames(1); !frame) {
        return frame;
    }
    // The second finger lands every quarter second and lifts in the next frame.
    constexpr int kTapEvery = 15;
    for (int i = 1; i <= frames; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(frames);
        // Worked out from the start point instead of added up, so rounding doesn't gather: at i ==
        // frames, part is 1 and the pointer is at the full distance.
        engine::Input::PushPointer(Kind::PointerMove, 0, from + distance * part);
        // Fifteen frames of 1/60 s make the quarter second. The finger lands at i = 1, 16, 31 and
        // lifts at i = 2, 17, 32.
        if (tapped && i % kTapEvery == 1) {
            engine::Input::PushPointer(Kind::PointerDown, 1, *tapped);
        } else if (tapped && i % kTapEvery == 2) {
            engine::Input::PushPointer(Kind::PointerUp, 1, *tapped);
        }
        if (auto frame = Frames(1); !frame) {
            return frame;
        }
    }
    // A drag whose last frame is a landing, such as one of 16 or 31 frames, leaves the loop before
    // the lift is pushed. Without this the second finger would stay down into the next step.
    if (tapped && frames % kTapEvery == 1) {
        engine::Input::PushPointer(Kind::PointerUp, 1, *tapped);
    }
    engine::Input::PushPointer(Kind::PointerUp, 0, from + distance);
    return Frames(1);
}

engine::Status JourneyRunner::Background(bool bAway)
{
    // As the window's minimise and restore do; the journey's frames go on meanwhile.
    engine::Input::Push(
        {.kind = bAway ? engine::InputEvent::Kind::Minimise : engine::InputEvent::Kind::Restore});
    return Frames(2);
}

// A held key goes down, stays down for the given time and needs one more frame for its release.
// With zero seconds, down and up are queued together and two frames follow, as for a tap.
engine::Status JourneyRunner::Press(const std::string& key, float seconds)
{
    engine::Input::PushKey(key, true);
    if (seconds > 0.0f) {
        if (auto held = Seconds(seconds); !held) {
            return held;
        }
    }
    engine::Input::PushKey(key, false);
    return Frames(seconds > 0.0f ? 1 : 2);
}

// Tests the condition before each frame, so a wait that is already met costs no frames. The limit
// counts game frames: 0.5 s allows about 30, and the condition is tested once more after the last
// of them.
engine::Status JourneyRunner::WaitFor(const JourneyStep& step)
{
    auto reached = [this, &step] {
        switch (step.kind) {
        case StepKind::WaitText:
            // The step's further fields are alternative texts, and one match is enough. The copied
            // step keeps its target, so an alternative is looked for under the same node.
            return !LabelsUnder(step).empty() ||
                   std::any_of(step.fields.begin(), step.fields.end(), [&step](const auto& field) {
                       JourneyStep other = step;
                       other.text = field.second;
                       return !LabelsUnder(other).empty();
                   });
        case StepKind::WaitNode:
            return static_cast<bool>(WidgetFinder::FindPath(step.text));
        case StepKind::WaitLog:
            // The log check is borrowed for its yes or no; its failure message is dropped, and a
            // timeout words its own below.
            return static_cast<bool>(ExpectLog(step));
        default:
            return engine::World::CurrentScene().Name() == step.text;
        }
    };
    const int limit = FramesFor(step.seconds);
    for (int frame = 0; !reached(); ++frame) {
        if (frame >= limit) {
            const char* what = step.kind == StepKind::WaitText   ? "text \"{}\""
                               : step.kind == StepKind::WaitNode ? "node #{}"
                               : step.kind == StepKind::WaitLog  ? "log line holding \"{}\""
                                                                 : "scene {}";
            const auto scene = engine::World::CurrentScene().Name();
            std::string told = step.text;
            // The template already puts quotes around the whole, so each alternative closes one
            // quote and opens the next: A and B come out as "A" or "B".
            for (const auto& [word, text] : step.fields) {
                told += step.kind == StepKind::WaitText ? "\" or \"" + text : "";
            }
            // The format string is put together at run time, so it has to go through fmt::runtime;
            // fmt checks plain format strings while compiling.
            return engine::Failure(
                fmt::format(fmt::runtime(std::string("no ") + what + " within {} s (scene: {})"), told,
                            step.seconds, scene));
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
    return {};
}

// Looks at the screen as it stands and runs no frame, so a text that is still on its way needs a
// wait step before this one.
engine::Status JourneyRunner::ExpectText(const JourneyStep& step) const
{
    bool shown = !LabelsUnder(step).empty();
    std::string told = "\"" + step.text + "\"";
    // expect text "A" or "B": any of them.
    for (const auto& [word, text] : step.fields) {
        JourneyStep other = step;
        other.text = text;
        shown = shown || !LabelsUnder(other).empty();
        told += " or \"" + text + "\"";
    }
    if (step.kind == StepKind::ExpectText && !shown) {
        return engine::Failure("no visible label reads " + told);
    }
    if (step.kind == StepKind::ExpectNoText && shown) {
        return engine::Failure("a visible label reads \"" + step.text + "\"");
    }
    return {};
}

// Draws its choices from one generator seeded by the step, so the same seed on the same screens
// repeats the run. A roll below 0.4 taps a touchable widget, one from 0.4 up to 0.8 taps a spot
// anywhere in the window, and the rest press a key. An extra draw, or a changed order of draws,
// alters what existing seeds play.
engine::Status JourneyRunner::Monkey(const JourneyStep& step)
{
    engine::Random random(step.seed);
    const glm::vec2 window(static_cast<float>(engine::Window::Width()),
                           static_cast<float>(engine::Window::Height()));
    for (int action = 0; action < step.count; ++action) {
        const double roll = random.NextDouble();
        engine::Status done;
        if (roll < 0.8) {
            std::optional<glm::vec2> point;
            if (roll >= 0.4) {
                point = glm::vec2(random.Range(0.0f, window.x), random.Range(0.0f, window.y));
            } else if (const auto points = WidgetFinder::TouchablePoints(); !points.empty()) {
                point = points[static_cast<std::size_t>(random.Next(static_cast<int>(points.size())))];
            }
            // With nothing touchable, or a spared label under the point, a single frame passes
            // instead of the tap; the action still counts towards the step's total.
            done = point && !Spared(step, *point) ? Tap(*point) : Frames(1);
        } else {
            const int keys = static_cast<int>(std::size(kMonkeyKeys));
            done = Press(kMonkeyKeys[random.Next(keys)], 0.0f);
        }
        if (done) {
            done = Frames(random.Next(1, 8));
        }
        if (!done) {
            // The seed and the number of actions go into the message so that the failing run can
            // be played again.
            return engine::Failure(
                fmt::format("{} (monkey {} after {} actions)", done.Error(), step.seed, action + 1));
        }
    }
    // However the inputs left it, the screen must still take a touch somewhere, once
    // what they started (a load, a request) has had time to end.
    for (int frame = 0; WidgetFinder::ReachablePoints().empty(); ++frame) {
        // About 1800 frames at 1/60 s. A screen that takes a touch straight away ends the loop
        // before its first frame.
        if (frame == FramesFor(kMonkeyWayOutSeconds)) {
            return engine::Failure(
                fmt::format("monkey {}: no touch reaches anything on this screen after {} s", step.seed,
                            kMonkeyWayOutSeconds));
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
    return {};
}

// Looks the labels up afresh for each tap, since earlier actions may have moved or replaced them.
// Key presses don't pass through here, so the spared text doesn't hold back a key. With no text in
// the step, nothing is spared.
bool JourneyRunner::Spared(const JourneyStep& step, glm::vec2 point)
{
    if (step.text.empty()) {
        return false;
    }
    for (const auto& label : WidgetFinder::LabelsWith(step.text, false)) {
        if (WidgetFinder::CheckTouch(label.widget->GetObject(), point)) {
            return true;
        }
    }
    return false;
}

engine::Result<std::filesystem::path> JourneyRunner::SaveShot(const std::string& name)
{
    // The name comes from the journey: it must stay a plain file in the folder.
    auto path = engine::JoinInside(m_shots, name + ".png");
    if (!path) {
        return engine::Failure("not a picture name: " + name);
    }
    // Frames are drawn only now and then: the picture is of this one.
    engine::Graphics::DrawFrame();
    // Reads back what was just drawn, so no frame may be stepped between the draw and this read.
    auto pixels = engine::Window::ReadPixels();
    if (!pixels) {
        return engine::Failure("no picture of the screen: " + pixels.Error());
    }
    if (auto written = engine::WriteFileAtomic(path.Value(), pixels.Value()); !written) {
        return engine::Failure(written.Error());
    }
    return path.Value();
}

void JourneyRunner::PrintWidgets(int line) const
{
    std::printf("widgets at line %d (scene %s):\n", line, engine::World::CurrentScene().Name().c_str());
    for (const auto& seen : WidgetFinder::Visible()) {
        const auto text = seen.text.empty() ? std::string() : " \"" + seen.text + "\"";
        std::printf("  %-12s #%s%s at (%.0f, %.0f)\n", seen.kind.c_str(), seen.path.c_str(), text.c_str(),
                    seen.screenPoint.x, seen.screenPoint.y);
    }
    // Output to a pipe or file is buffered, and a killed process loses what it hasn't flushed.
    std::fflush(stdout);
}

} // namespace solvane::playtest
