/*
 * Plays a journey's steps on the client, advancing it in frames of fixed length, and reports
 * whether the journey finished, failed at a step or goes on in a new launch from a given step.
 * Run() plays kill lines itself, sends client 1's other lines through PlayStep() to RunStep(), and
 * hands client 2's lines to the second client while this one keeps stepping. Frame() steps both
 * clients and holds them to real time while requests or loads are under way. A log listener
 * gathers lines and errors under a mutex; OwnFrame() and PlayStep() drain the errors, so a logged
 * error fails the current step.
 */
#include "tools/playtest/JourneyRunner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/NetworkActivity.h"
#include "engine/device/Store.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Util.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/UnitFinder.h"
#include "tools/playtest/WidgetFinder.h"

namespace solvane::playtest {
namespace {

using Kind = engine::InputEvent::Kind;

// The cap on what RecentLog() returns; m_log has no such cap, because the log steps and WriteLog()
// need the whole launch.
constexpr std::size_t kRecentLines = 40;
// The word that opens a stored log line. A level without a case here reads "?", which matters to a
// journey that matches on the start of a line.
const char* LevelName(engine::LogLevel level)
{
    switch (level) {
    case engine::LogLevel::Trace:
        return "trace";
    case engine::LogLevel::Warning:
        return "warning";
    case engine::LogLevel::Error:
        return "error";
    }
    return "?";
}

// One frame in so many is drawn; the rest are only stepped.
constexpr int kDrawnFrameEvery = 30;
// How often the screen is searched for a raw text key while frames run.
constexpr int kRawKeyCheckFrames = 6;
// Every localization key starts so; shown as it stands, it is a missing text.
constexpr const char* kTextKeyPrefix = "text_key_";

// A visible label that shows a text key instead of its text.
std::optional<std::string> RawTextKeyShown()
{
    // The prefix counts anywhere in the text, so a key set inside a longer sentence is found too.
    const auto keyShown = [](const engine::Widget& widget, const std::string& text) {
        return widget.GetClass().IsA(engine::Label::StaticClass()) &&
               text.find(kTextKeyPrefix) != std::string::npos;
    };
    for (const auto& seen : WidgetFinder::Visible(keyShown)) {
        if (seen.kind == "Label") {
            return "#" + seen.path + " shows the raw text key \"" + seen.text + "\"";
        }
    }
    return std::nullopt;
}

} // namespace

// Rounds to the nearest whole frame, but never below one, so that even a wait of 0 s lets the
// client step once. If a frame were 1/60 s, 0.3 s would give 18 frames.
int JourneyRunner::FramesFor(float seconds)
{
    return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

JourneyRunner::JourneyRunner(std::string name, std::filesystem::path shots)
    : m_name(std::move(name)), m_shots(std::move(shots))
{
    // The listener captures `this`, so the runner must stay at one address until the destructor
    // removes it. Messages may come from worker threads, hence the lock around the three lists. A
    // warning is stored as "warning source: message", the form the log steps search; m_errors
    // leaves the level out because its readers put "logged error: " in front.
    m_listener = engine::Log::AddListener(
        [this](engine::LogLevel level, std::string_view source, std::string_view message) {
            const auto line = fmt::format("{} {}: {}", LevelName(level), source, message);
            std::lock_guard lock(m_mutex);
            m_recent.push_back(line);
            m_log.push_back(line);
            if (m_recent.size() > kRecentLines) {
                m_recent.pop_front();
            }
            if (level == engine::LogLevel::Error) {
                m_errors.push_back(fmt::format("{}: {}", source, message));
            }
        });
}

JourneyRunner::~JourneyRunner()
{
    // Without this the log would go on calling a lambda whose `this` is gone.
    engine::Log::RemoveListener(m_listener);
}

std::vector<std::string> JourneyRunner::RecentLog() const
{
    std::lock_guard lock(m_mutex);
    return {m_recent.begin(), m_recent.end()};
}

// Hands over the errors and empties the list in one locked step, so an error fails one step and
// not the next ones as well. Callers report only the first of a batch; the others are dropped with
// it.
std::vector<std::string> JourneyRunner::TakeErrors()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_errors, {});
}

// Starts at `first`, an index into `steps` and not a line number. A Restart outcome carries the
// index at which the next launch goes on; a failure carries the index of the step to blame.
JourneyRunner::Outcome JourneyRunner::Run(const std::vector<JourneyStep>& steps, std::size_t first)
{
    // A kill armed for a write must land before the client quits in order: the quit
    // writes files too, and a kill then would hide the failure.
    auto failed = [this](std::size_t index, std::string message) {
        // Callers build the message as an argument, so unlanded() has read the killer's target
        // before it is disarmed here.
        m_killer.Disarm();
        return Outcome{Outcome::Kind::Failed, index, std::move(message)};
    };
    auto unlanded = [this, &steps]() {
        return fmt::format("the kill armed at line {} never landed: nothing wrote {}", steps[m_killStep].line,
                           m_killer.Target());
    };
    for (std::size_t index = first; index < steps.size(); ++index) {
        const auto& step = steps[index];
        // Client 1 is this very process, so its restart has to end the run: a restart at index 4
        // returns 5. A restart of client 2 passes on to PlayOnSecond(), which needs no new launch
        // here.
        if (step.kind == StepKind::Restart && step.client == 1) {
            if (m_killer.Armed()) {
                return failed(index, unlanded());
            }
            return Outcome{Outcome::Kind::Restart, index + 1, {}};
        }
        // Kill lines are played here and not in RunStep() because Kill() needs the whole list and
        // the index to work out where the next launch goes on.
        if (step.kind == StepKind::Kill || step.kind == StepKind::WaitKill) {
            auto done = step.client != 1 ? engine::Status(engine::Failure("only the first client is killed"))
                        : step.kind == StepKind::Kill ? Kill(steps, index)
                                                      : WaitKill(step);
            if (!done) {
                return failed(index, done.Error());
            }
            continue;
        }
        const auto done = step.client == 1 ? PlayStep(step) : PlayOnSecond(step, index);
        // OwnFrame() reports a quit as a failure so that the running step stops at once. m_quit
        // tells that apart from a real failure, and the block below turns it into a restart.
        if (!done && !m_quit) {
            return failed(index, done.Error());
        }
        if (m_quit) {
            // A quit before the armed write came about means that the kill missed its moment, so
            // the journey fails instead of starting again.
            if (m_killer.Armed()) {
                return failed(index, unlanded());
            }
            std::printf("line %d: the client quit; it starts again\n", step.line);
            // The step during which the client quit counts as played: a quit in step 7 goes on at
            // step 8.
            return Outcome{Outcome::Kind::Restart, index + 1, {}};
        }
    }
    // Blames the line that armed the kill, not the last line of the journey.
    if (m_killer.Armed()) {
        return failed(m_killStep, unlanded());
    }
    return Outcome{};
}

// With no `text` the client is killed now. Otherwise the kill is armed for a write to that file
// and the journey plays on until the write or the `wait kill` line. Everything the next launch
// needs must be handed over first, since SIGKILL leaves no chance to do it later.
engine::Status JourneyRunner::Kill(const std::vector<JourneyStep>& steps, std::size_t index)
{
    const auto& step = steps[index];
    if (m_place.handOn.empty()) {
        return engine::Failure("nothing would start the client again after a kill");
    }
    // One kill at a time: m_killStep remembers a single line for the messages.
    if (m_killer.Armed()) {
        return engine::Failure(
            fmt::format("the kill armed at line {} has not landed yet", steps[m_killStep].line));
    }
    // The step after this one is where an immediate kill goes on. An armed kill moves it past its
    // wait: armed at index 4 with the wait at index 7, the next launch starts at 8 wherever
    // between them the write happens.
    ClientKiller::HandOn handOn{m_place.handOn, step.line, index + 1, step.text};
    if (!step.text.empty()) {
        // The next launch goes on after the line that waits for the kill.
        const auto wait = std::find_if(
            steps.begin() + static_cast<std::ptrdiff_t>(index) + 1, steps.end(),
            [](const JourneyStep& later) { return later.kind == StepKind::WaitKill && later.client == 1; });
        // Refused before anything is armed, because without such a line there would be no place to
        // go on from.
        if (wait == steps.end()) {
            return engine::Failure("kill when ... changes needs a later \"wait kill\" line");
        }
        handOn.next = static_cast<std::size_t>(wait - steps.begin()) + 1;
    }
    // What this launch logged stays for `expect log` in the next ones.
    if (!m_place.earlierLog.empty()) {
        // A log that cannot be written stops the kill, or a later `expect log` would fail for
        // lines that were in fact logged.
        if (auto written = WriteLog(m_place.earlierLog); !written) {
            return written;
        }
    }
    if (step.text.empty()) {
        // The code below counts on this not coming back: with an empty text the target would be
        // the data folder itself.
        ClientKiller::KillNow(handOn);
    }
    // Folds "." and ".." by the text alone, so the file need not exist yet: "a/../b.txt" under the
    // data folder becomes "b.txt" there.
    const auto target = (m_place.dataFolder / step.text).lexically_normal();
    if (auto armed = m_killer.Arm(handOn, target, step.count); !armed) {
        return armed;
    }
    // Set only once arming has worked, so the line named in messages is that of a kill that is
    // really armed.
    m_killStep = index;
    return {};
}

// The kill ends the process, so a wait that succeeds never returns and each return here is a
// failure. A quit during the wait fails the journey too, because Run() does not check m_quit for
// kill lines.
engine::Status JourneyRunner::WaitKill(const JourneyStep& step)
{
    if (!m_killer.Armed()) {
        return engine::Failure("no kill waits for a write (kill when \"PATH\" changes)");
    }
    // The frames let the client get as far as the write that sets off the kill.
    if (auto waited = Seconds(step.seconds); !waited) {
        return waited;
    }
    return engine::Failure(
        fmt::format("the kill did not land within {} s: nothing wrote {}", step.seconds, m_killer.Target()));
}

// Checks once more after the step, since some steps run no frame and OwnFrame() looks for raw keys
// only now and then. The step's own failure comes first, then a logged error, then a raw key.
engine::Status JourneyRunner::PlayStep(const JourneyStep& step)
{
    auto done = RunStep(step);
    // The errors are taken even when the step has failed already, so that they are not held
    // against a later one.
    if (auto errors = TakeErrors(); done && !errors.empty()) {
        done = engine::Failure("logged error: " + errors.front());
    }
    if (auto raw = RawTextKeyShown(); done && raw) {
        done = engine::Failure(*raw);
    }
    return done;
}

engine::Status JourneyRunner::PlayOnSecond(const JourneyStep& step, std::size_t index)
{
    if (m_second == nullptr) {
        return engine::Failure("this journey has no second client");
    }
    // The callback steps this client while the second one plays its line, so both worlds move on
    // together.
    auto done = step.kind == StepKind::Restart
                    ? m_second->Restart()
                    : m_second->RunStep(index, [this](bool& due) { return OwnFrame(due); });
    // The first client's own errors in the frames it took meanwhile have failed the
    // line already; this takes what it logged outside them.
    if (auto errors = TakeErrors(); done && !errors.empty()) {
        // The prefix shows that the error came from this client, although the line belongs to
        // client 2.
        done = engine::Failure("client 1: logged error: " + errors.front());
    }
    return done;
}

// One frame for this client and then one for the other, reached through m_second or else
// m_partner. If its own frame fails, the other client is not stepped. With nothing in flight on
// either side there is no sleep, so a journey can run faster than real time.
engine::Status JourneyRunner::Frame()
{
    const auto start = std::chrono::steady_clock::now();
    bool due = false;
    auto done = OwnFrame(due);
    if (done && m_second != nullptr) {
        done = m_second->Frame(due);
    } else if (done && m_partner) {
        done = m_partner(due);
    }
    // Answers from the network and reads on worker threads come in real time: never
    // outrun them. A read's thread needs its turn even when the frame took longer than
    // one (a slow machine, valgrind running one thread at a time).
    if (due) {
        // Returns at once when the frame has already taken longer than its length; the yield below
        // is for that case.
        std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrameSeconds));
        if (engine::LoadActivity::InFlight() > 0) {
            std::this_thread::yield();
        }
    }
    return done;
}

// Only ever turns `due` on, so the caller can pass one flag through both clients' frames. The
// counters are read before and after the frame to notice work that ends during it as well as work
// that starts in it.
engine::Status JourneyRunner::OwnFrame(bool& due)
{
    due = due || engine::NetworkActivity::InFlight() > 0 || engine::LoadActivity::InFlight() > 0;
    // Nobody looks at most frames: a few are drawn (unless told otherwise), so that the
    // draw pass still runs in every scene, and the one a picture is taken of.
    engine::Graphics::SetDrawEachFrame(m_drawnAlongTheWay && m_frame % kDrawnFrameEvery == 0);
    // Uses the fixed length and not the measured time, so a slow machine does not change how far a
    // frame moves the game.
    ClientHost::Frame(kFrameSeconds);
    due = due || engine::NetworkActivity::InFlight() > 0 || engine::LoadActivity::InFlight() > 0;
    // Comes before the quit check: an error logged in the frame in which the client quits is a
    // real failure, because m_quit is not set yet.
    if (auto errors = TakeErrors(); !errors.empty()) {
        return engine::Failure("logged error: " + errors.front());
    }
    // The count goes up here, after the drawing choice above: drawing falls on counts 0, 30 and
    // 60, the key search on 6, 12 and 18.
    if (++m_frame % kRawKeyCheckFrames == 0) {
        if (auto raw = RawTextKeyShown()) {
            return engine::Failure(*raw);
        }
    }
    if (engine::World::QuitRequested()) {
        // Must be set before the failure is returned, as Run() reads it to tell a quit from a
        // failed step.
        m_quit = true;
        return engine::Failure("the client quit");
    }
    return {};
}

engine::Status JourneyRunner::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // Stops at the first failed frame, so a long wait ends as soon as the client logs an error
        // or quits.
        if (auto frame = Frame(); !frame) {
            return frame;
        }
    }
    return {};
}

engine::Status JourneyRunner::Seconds(float seconds)
{
    return Frames(FramesFor(seconds));
}

engine::Status JourneyRunner::SetStoreAnswer(const std::string& answer)
{
    // Only the desktop store can be told its answer; with another store the step fails instead of
    // being passed over.
    auto* store = dynamic_cast<engine::DesktopStore*>(&engine::Store::Instance());
    if (!store) {
        return engine::Failure("the client's store is not the desktop store");
    }
    // Any word other than "fail" and "cancel" completes the purchase.
    store->SetAnswer(answer == "fail"     ? engine::DesktopPurchaseAnswer::Fail
                     : answer == "cancel" ? engine::DesktopPurchaseAnswer::Cancel
                                          : engine::DesktopPurchaseAnswer::Complete);
    return {};
}

// Plays one step and gives its own result. Errors logged by a step that runs no frame are left for
// PlayStep() to find.
engine::Status JourneyRunner::RunStep(const JourneyStep& step)
{
    switch (step.kind) {
    case StepKind::Tap: {
        // The condition is looked at once, with no waiting. When the label is not there the step
        // succeeds without a tap and its target is not even looked up.
        if (!step.onlyIfText.empty() && WidgetFinder::LabelsWith(step.onlyIfText, true).empty()) {
            return {};
        }
        auto aim = WidgetFinder::Aim(step.target);
        if (!aim) {
            return engine::Failure(aim.Error());
        }
        return Tap(aim.Value());
    }
    case StepKind::Press:
        return Press(step.text, 0.0f);
    case StepKind::Drag:
        return Drag(step);
    case StepKind::Hold:
        return Press(step.text, step.seconds);
    case StepKind::Background:
        return Background(step.text == "background");
    case StepKind::Type:
        engine::Input::PushText(step.text);
        // The text is only queued above; the client takes it in when a frame runs.
        return Frames(1);
    case StepKind::Wheel: {
        auto aim = WidgetFinder::Aim(step.target);
        if (!aim) {
            return engine::Failure(aim.Error());
        }
        // The wheel event carries no position, so the pointer has to be over the target first.
        engine::Input::PushPointer(engine::InputEvent::Kind::PointerMove, 0, aim.Value());
        engine::Input::PushWheel({0.0f, step.delta.y});
        return Frames(2);
    }
    case StepKind::Resize:
        engine::Window::SetSize(static_cast<int>(step.delta.x), static_cast<int>(step.delta.y));
        // One frame lays the screens out for the new size, the next draws them.
        return Frames(2);
    case StepKind::WaitTime:
        return Seconds(step.seconds);
    case StepKind::WaitText:
    case StepKind::WaitNode:
    case StepKind::WaitScene:
    case StepKind::WaitLog:
        return WaitFor(step);
    case StepKind::ExpectText:
    case StepKind::ExpectNoText:
        return ExpectText(step);
    case StepKind::ExpectNode:
    case StepKind::ExpectNoNode: {
        const bool found = static_cast<bool>(WidgetFinder::FindPath(step.text));
        if (step.kind == StepKind::ExpectNode && !found) {
            return engine::Failure("no active node #" + step.text);
        }
        if (step.kind == StepKind::ExpectNoNode && found) {
            return engine::Failure("node #" + step.text + " is active");
        }
        return {};
    }
    case StepKind::ExpectCovered: {
        auto object = WidgetFinder::FindPath(step.text);
        // A missing node and one without a point on the screen both end up empty here and share
        // the message below.
        const auto point = object ? WidgetFinder::ScreenPointOf(object) : std::nullopt;
        if (!point) {
            return engine::Failure("no active node #" + step.text + " on the screen");
        }
        // Here a touch that gets through is the failure, and the reason for a refused one is told
        // by its wording: the " is covered by " searched for below has to match the message
        // CheckTouch() gives.
        auto touch = WidgetFinder::CheckTouch(object, *point);
        if (touch) {
            return engine::Failure("node #" + step.text + " takes a touch at its centre");
        }
        // A disabled or untouchable node is not what this step looks for.
        if (touch.Error().find(" is covered by ") == std::string::npos) {
            return engine::Failure("node #" + step.text + ": " + touch.Error());
        }
        return {};
    }
    case StepKind::Shot: {
        auto saved = SaveShot(step.text);
        return saved ? engine::Status() : engine::Status(engine::Failure(saved.Error()));
    }
    case StepKind::Widgets:
        PrintWidgets(step.line);
        return {};
    case StepKind::Monkey:
        return Monkey(step);
    case StepKind::Server:
        return Server(step);
    case StepKind::WaitCall:
        return WaitCall(step);
    case StepKind::ExpectCall:
    case StepKind::ExpectNoCall:
        return ExpectCalls(step);
    case StepKind::ExpectWorld:
        return ExpectWorld(step);
    case StepKind::ExpectFile:
    case StepKind::ExpectNoFile:
        return ExpectFile(step);
    case StepKind::ExpectLog:
        return ExpectLog(step);
    case StepKind::WaitRoom:
        return WaitRoom(step);
    case StepKind::Seed:
        JQ_Util::RandomSeed(step.seed);
        return {};
    case StepKind::Store:
        return SetStoreAnswer(step.text);
    case StepKind::Remember:
    case StepKind::ExpectSame:
    case StepKind::ExpectChanged:
    case StepKind::ExpectGrown:
        return Recall(step);
    case StepKind::Units:
        PrintUnits(step.line);
        return {};
    case StepKind::WaitUnit:
    case StepKind::WaitNoUnit:
    case StepKind::ExpectUnit:
    case StepKind::ExpectNoUnit:
        return CheckUnit(step);
    case StepKind::ExpectRoom:
    case StepKind::ExpectNoRoom:
        return ExpectRoom(step);
    case StepKind::Kill:
    case StepKind::WaitKill:
        // Run() plays the first client's kill lines before they can get here, so this answers any
        // other caller.
        return engine::Failure("only the first client is killed");
    // Nothing to do at this level: Run() and PlayOnSecond() deal with restarts before a step gets
    // here.
    case StepKind::Restart:
        break;
    }
    return {};
}

// Finds the text anywhere in a stored line, level and source included: "error net" matches "error
// net: timed out". The lock is needed because the listener may add lines from another thread.
engine::Status JourneyRunner::ExpectLog(const JourneyStep& step) const
{
    auto holds = [&step](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [&step](const std::string& line) {
            return line.find(step.text) != std::string::npos;
        });
    };
    std::lock_guard lock(m_mutex);
    // A wait looks for what this launch does; an expectation also at what came before,
    // such as what the client did as it quit.
    if (holds(m_log) || (step.kind == StepKind::ExpectLog && holds(m_earlierLog))) {
        return {};
    }
    return engine::Failure("the client logged no line holding \"" + step.text + "\"");
}

// Serves four kinds of step with one loop: `wanted` says whether the unit should be there, `waits`
// whether there is time for it. An expectation has a limit of 0, so it looks once and runs no
// frame. A wait of 600 frames looks up to 601 times, before the first frame and after each one.
engine::Status JourneyRunner::CheckUnit(const JourneyStep& step)
{
    const bool wanted = step.kind == StepKind::WaitUnit || step.kind == StepKind::ExpectUnit;
    const bool waits = step.kind == StepKind::WaitUnit || step.kind == StepKind::WaitNoUnit;
    const int limit = waits ? FramesFor(step.seconds) : 0;
    // Settled before the loop, as the remembered look does not change while frames run.
    auto check = DressedCheck(step.unit);
    if (!check) {
        return engine::Failure(check.Error());
    }
    for (int frame = 0; UnitFinder::Meets(check.Value()) != wanted; ++frame) {
        if (frame >= limit) {
            // When clothes are what was asked for, the message shows what the unit wears now;
            // otherwise it shows how the unit stands.
            const auto seen = step.unit.dressedAs.empty() ? UnitFinder::Describe(step.unit.name)
                                                          : UnitFinder::DescribeLook(step.unit.name);
            return engine::Failure(
                fmt::format("{}{}{} ({})", wanted ? "no " : "a ", step.unit.Describe(),
                            waits ? fmt::format(" within {} s", step.seconds) : std::string(), seen));
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
    return {};
}

// Fills in `look` from what was remembered under the name in `dressedAs`; a check without that
// name passes through as it is.
engine::Result<UnitCheck> JourneyRunner::DressedCheck(const UnitCheck& check) const
{
    if (check.dressedAs.empty()) {
        return check;
    }
    const auto found = m_remembered.find(check.dressedAs);
    // A count of 2 marks a look in ReadNow(). Another reading kept under the same name, such as a
    // label's text, cannot serve as one.
    if (found == m_remembered.end() || found->second.first.count != 2) {
        return engine::Failure("no look was remembered as " + check.dressedAs);
    }
    UnitCheck dressed = check;
    dressed.look = found->second.second;
    return dressed;
}

// Reads a unit if the step names one, or else the node at `text`. For a unit `count` picks the
// reading: 2 is its look, while 1 or any other value picks the form of the description.
engine::Result<std::string> JourneyRunner::ReadNow(const JourneyStep& step) const
{
    if (!step.unit.name.empty()) {
        return step.count == 2 ? UnitFinder::DescribeLook(step.unit.name)
                               : UnitFinder::Describe(step.unit.name, step.count == 1);
    }
    auto object = WidgetFinder::FindPath(step.text);
    if (!object) {
        return engine::Failure("no active node #" + step.text);
    }
    // The label comes first, so an object with both a label and a sprite is read by its text.
    // Colour markup is taken out, so a label that only changes colour still reads the same.
    if (auto label = object->GetComponent<engine::Label>()) {
        return StripColorMarkup(label->Text());
    }
    if (auto sprite = object->GetComponent<engine::Sprite>()) {
        return sprite->SpriteName();
    }
    return engine::Failure("#" + step.text + " holds no label or sprite");
}

// The later comparisons read by the step that was remembered, not by their own: the comparing step
// only gives the name, so both readings are made in the same way.
engine::Status JourneyRunner::Recall(const JourneyStep& step)
{
    if (step.kind == StepKind::Remember) {
        // The name is in the first field, so a remember step must have at least one.
        const auto& name = step.fields.front().second;
        auto now = ReadNow(step);
        if (!now) {
            return engine::Failure(now.Error());
        }
        // Keeps a copy of the step beside the reading. A name used again replaces what it held.
        m_remembered.insert_or_assign(name, std::pair(step, now.Value()));
        return {};
    }
    const auto found = m_remembered.find(step.text);
    if (found == m_remembered.end()) {
        return engine::Failure("nothing was remembered as " + step.text);
    }
    const auto& [source, then] = found->second;
    auto now = ReadNow(source);
    if (!now) {
        return engine::Failure(now.Error());
    }
    if (step.kind == StepKind::ExpectSame && now.Value() != then) {
        return engine::Failure(
            fmt::format("{} read \"{}\" and now reads \"{}\"", step.text, then, now.Value()));
    }
    if (step.kind == StepKind::ExpectChanged && now.Value() == then) {
        return engine::Failure(fmt::format("{} still reads \"{}\"", step.text, then));
    }
    if (step.kind == StepKind::ExpectGrown) {
        return ExpectGrown(step, then, now.Value());
    }
    return {};
}

// The new figure must be exactly the old one plus all the terms; merely being larger is not
// enough. With "1,200" before and the terms "50" and a name that read "Price 30", the label must
// now show 1280.
engine::Status JourneyRunner::ExpectGrown(const JourneyStep& step, const std::string& then,
                                          const std::string& now) const
{
    const auto before = FirstFigure(then);
    if (!before) {
        return engine::Failure(fmt::format("{} read \"{}\", which holds no figure", step.text, then));
    }
    std::int64_t expected = *before;
    for (const auto& [key, term] : step.fields) {
        std::int64_t number = 0;
        const auto* end = term.data() + term.size();
        // The term is a number only if the whole of it parses, so "2nd" is looked up as a name. A
        // minus sign parses, which lets a term lower the sum; a plus sign does not.
        if (const auto [stop, error] = std::from_chars(term.data(), end, number);
            error == std::errc() && stop == end) {
            expected += number;
            continue;
        }
        const auto found = m_remembered.find(term);
        // A named term adds the figure it had when it was remembered; it is not read again.
        const auto figure = found != m_remembered.end() ? FirstFigure(found->second.second) : std::nullopt;
        if (!figure) {
            return engine::Failure("no figure was remembered as " + term);
        }
        expected += *figure;
    }
    const auto after = FirstFigure(now);
    // A reading without a figure is an empty optional, which never equals a number, so it fails
    // here too.
    if (after != expected) {
        return engine::Failure(
            fmt::format("{} read \"{}\" and now reads \"{}\", not {}", step.text, then, now, expected));
    }
    return {};
}

std::optional<std::int64_t> JourneyRunner::FirstFigure(std::string_view text)
{
    // The first figure of the text, its thousands commas left out: "624 (+1,350)" is 624.
    const auto start = text.find_first_of("0123456789");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        // "-1,200 HP" starts at index 1, gathers 1200 past the comma, stops at the space and turns
        // negative for the "-" just before it. Only the character right before the first digit
        // counts as a sign, so "- 5" gives 5.
        if (text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
        } else if (text[i] != ',') {
            break;
        }
    }
    return start > 0 && text[start - 1] == '-' ? -value : value;
}

// The position is given as x and z, the ground point that a unit check's `near` takes, so it can
// be copied into a journey.
void JourneyRunner::PrintUnits(int line) const
{
    std::printf("units at line %d (scene %s):\n", line, engine::World::CurrentScene().Name().c_str());
    for (const auto& unit : UnitFinder::All()) {
        std::printf("  %-20s %d/%d at (%.1f, %.1f)%s%s%s\n", unit.name.c_str(), unit.hp, unit.maxHp,
                    unit.position.x, unit.position.z, unit.dying ? " dying" : "",
                    unit.skill.empty() ? "" : (" using " + unit.skill).c_str(),
                    unit.inView ? "" : (" hidden by " + unit.hiddenBy).c_str());
        if (!unit.look.empty()) {
            std::printf("  %-20s wearing %s\n", "", fmt::format("{}", fmt::join(unit.look, ", ")).c_str());
        }
    }
    // Pushes the list out of the buffer now, since a later SIGKILL would lose it.
    std::fflush(stdout);
}

void JourneyRunner::ReadEarlierLog(const std::filesystem::path& file)
{
    auto bytes = engine::ReadFile(file);
    // A file that cannot be read just means no earlier lines; it is not an error.
    if (!bytes) {
        return;
    }
    std::lock_guard lock(m_mutex);
    std::string line;
    for (auto byte : bytes.Value()) {
        if (byte == '\n') {
            // A line is stored only at its line break, so a last piece without one is dropped.
            // WriteLog() ends each entry with a break, so its files are read back whole.
            m_earlierLog.push_back(std::exchange(line, {}));
        } else {
            line.push_back(static_cast<char>(byte));
        }
    }
}

// Writes the earlier launches' lines before this one's, so the log grows from launch to launch in
// order: the file a third launch leaves also holds the lines of the first two.
engine::Status JourneyRunner::WriteLog(const std::filesystem::path& file) const
{
    std::string text;
    std::lock_guard lock(m_mutex);
    for (const auto* lines : {&m_earlierLog, &m_log}) {
        for (const auto& line : *lines) {
            // One entry a line: a message's own line breaks would split it.
            std::string flat = line;
            // ReadEarlierLog() splits at line breaks, so "a\nb" is written as "a b" to come back
            // as one entry.
            std::replace(flat.begin(), flat.end(), '\n', ' ');
            text += flat + "\n";
        }
    }
    return engine::WriteFileAtomic(file, std::string_view(text));
}

} // namespace solvane::playtest
