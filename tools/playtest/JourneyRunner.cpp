#include "tools/playtest/JourneyRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/device/Input.h"
#include "engine/device/NetworkActivity.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "game/foundation/JQ_Util.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/UnitFinder.h"
#include "tools/playtest/WidgetFinder.h"

namespace solvane::playtest {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr std::size_t kRecentLines = 40;
// How long a screen may take no touch at all once a monkey is done.
constexpr float kMonkeyWayOutSeconds = 30.0f;
// The keys a monkey presses: the back key, the movement keys and a few buttons.
constexpr const char* kMonkeyKeys[] = {"escape", "space", "return", "a",  "d",   "w",
                                       "s",      "left",  "right",  "up", "down"};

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

// How often a wait for a call asks the server, in frames.
constexpr int kCallPollFrames = 15;
// How often the screen is searched for a raw text key while frames run.
constexpr int kRawKeyCheckFrames = 6;
// In a file sent to the server, stands for the client's device id.
constexpr const char* kDevicePlaceholder = "$DEVICE";
// Every localization key starts so; shown as it stands, it is a missing text.
constexpr const char* kTextKeyPrefix = "text_key_";

// A visible label that shows a text key instead of its text.
std::optional<std::string> RawTextKeyShown()
{
    for (const auto& seen : WidgetFinder::Visible()) {
        if (seen.kind == "Label" && seen.text.find(kTextKeyPrefix) != std::string::npos) {
            return "#" + seen.path + " shows the raw text key \"" + seen.text + "\"";
        }
    }
    return std::nullopt;
}

std::string CallName(const JourneyStep& step)
{
    return step.world < 0 ? step.text : fmt::format("{} in world {}", step.text, step.world);
}

// Whether `name` reads as `pattern`, where each '*' stands for any run of characters.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        return name == pattern;
    }
    if (!name.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const auto rest = pattern.substr(star + 1);
    for (std::size_t at = star; at <= name.size(); ++at) {
        if (MatchesPattern(name.substr(at), rest)) {
            return true;
        }
    }
    return false;
}

int FramesFor(float seconds)
{
    return std::max(1, static_cast<int>(std::lround(seconds / JourneyRunner::kFrameSeconds)));
}

// UI units to window pixels.
glm::vec2 ToPixels(glm::vec2 units)
{
    auto root = engine::UiRoot::First();
    const float unitsPerPixel = root ? root->PixelSizeAdjustment() : 1.0f;
    return unitsPerPixel > 0.0f ? units / unitsPerPixel : units;
}

} // namespace

JourneyRunner::JourneyRunner(std::string name, std::filesystem::path shots)
    : m_name(std::move(name)), m_shots(std::move(shots))
{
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
    engine::Log::RemoveListener(m_listener);
}

std::vector<std::string> JourneyRunner::RecentLog() const
{
    std::lock_guard lock(m_mutex);
    return {m_recent.begin(), m_recent.end()};
}

std::vector<std::string> JourneyRunner::TakeErrors()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_errors, {});
}

JourneyRunner::Outcome JourneyRunner::Run(const std::vector<JourneyStep>& steps, std::size_t first)
{
    // A kill armed for a write must land before the client quits in order: the quit
    // writes files too, and a kill then would hide the failure.
    auto failed = [this](std::size_t index, std::string message) {
        m_killer.Disarm();
        return Outcome{Outcome::Kind::Failed, index, std::move(message)};
    };
    auto unlanded = [this, &steps]() {
        return fmt::format("the kill armed at line {} never landed: nothing wrote {}", steps[m_killStep].line,
                           m_killer.Target());
    };
    for (std::size_t index = first; index < steps.size(); ++index) {
        const auto& step = steps[index];
        if (step.kind == StepKind::Restart && step.client == 1) {
            if (m_killer.Armed()) {
                return failed(index, unlanded());
            }
            return Outcome{Outcome::Kind::Restart, index + 1, {}};
        }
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
        if (!done && !m_quit) {
            return failed(index, done.Error());
        }
        if (m_quit) {
            if (m_killer.Armed()) {
                return failed(index, unlanded());
            }
            std::printf("line %d: the client quit; it starts again\n", step.line);
            return Outcome{Outcome::Kind::Restart, index + 1, {}};
        }
    }
    if (m_killer.Armed()) {
        return failed(m_killStep, unlanded());
    }
    return Outcome{};
}

engine::Status JourneyRunner::Kill(const std::vector<JourneyStep>& steps, std::size_t index)
{
    const auto& step = steps[index];
    if (m_place.handOn.empty()) {
        return engine::Failure("nothing would start the client again after a kill");
    }
    if (m_killer.Armed()) {
        return engine::Failure(
            fmt::format("the kill armed at line {} has not landed yet", steps[m_killStep].line));
    }
    ClientKiller::HandOn handOn{m_place.handOn, step.line, index + 1, step.text};
    if (!step.text.empty()) {
        // The next launch goes on after the line that waits for the kill.
        const auto wait = std::find_if(
            steps.begin() + static_cast<std::ptrdiff_t>(index) + 1, steps.end(),
            [](const JourneyStep& later) { return later.kind == StepKind::WaitKill && later.client == 1; });
        if (wait == steps.end()) {
            return engine::Failure("kill when ... changes needs a later \"wait kill\" line");
        }
        handOn.next = static_cast<std::size_t>(wait - steps.begin()) + 1;
    }
    // What this launch logged stays for `expect log` in the next ones.
    if (!m_place.earlierLog.empty()) {
        if (auto written = WriteLog(m_place.earlierLog); !written) {
            return written;
        }
    }
    if (step.text.empty()) {
        ClientKiller::KillNow(handOn);
    }
    const auto target = (m_place.dataFolder / step.text).lexically_normal();
    if (auto armed = m_killer.Arm(handOn, target, step.count); !armed) {
        return armed;
    }
    m_killStep = index;
    return {};
}

engine::Status JourneyRunner::WaitKill(const JourneyStep& step)
{
    if (!m_killer.Armed()) {
        return engine::Failure("no kill waits for a write (kill when \"PATH\" changes)");
    }
    if (auto waited = Seconds(step.seconds); !waited) {
        return waited;
    }
    return engine::Failure(
        fmt::format("the kill did not land within {} s: nothing wrote {}", step.seconds, m_killer.Target()));
}

engine::Status JourneyRunner::PlayStep(const JourneyStep& step)
{
    auto done = RunStep(step);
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
    auto done = step.kind == StepKind::Restart
                    ? m_second->Restart()
                    : m_second->RunStep(index, [this](bool& due) { return OwnFrame(due); });
    // The first client's own errors in the frames it took meanwhile have failed the
    // line already; this takes what it logged outside them.
    if (auto errors = TakeErrors(); done && !errors.empty()) {
        done = engine::Failure("client 1: logged error: " + errors.front());
    }
    return done;
}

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
    // Answers from the network come in real time: never outrun them.
    if (due) {
        std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrameSeconds));
    }
    return done;
}

engine::Status JourneyRunner::OwnFrame(bool& due)
{
    due = due || engine::NetworkActivity::InFlight() > 0;
    ClientHost::Frame(kFrameSeconds);
    due = due || engine::NetworkActivity::InFlight() > 0;
    if (auto errors = TakeErrors(); !errors.empty()) {
        return engine::Failure("logged error: " + errors.front());
    }
    if (++m_frame % kRawKeyCheckFrames == 0) {
        if (auto raw = RawTextKeyShown()) {
            return engine::Failure(*raw);
        }
    }
    if (engine::World::QuitRequested()) {
        m_quit = true;
        return engine::Failure("the client quit");
    }
    return {};
}

engine::Status JourneyRunner::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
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

engine::Status JourneyRunner::RunStep(const JourneyStep& step)
{
    switch (step.kind) {
    case StepKind::Tap: {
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
        return Frames(1);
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
    case StepKind::Remember:
    case StepKind::ExpectSame:
    case StepKind::ExpectChanged:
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
        return engine::Failure("only the first client is killed");
    case StepKind::Restart:
        break;
    }
    return {};
}

engine::Status JourneyRunner::Server(const JourneyStep& step)
{
    if (m_place.server == nullptr) {
        return engine::Failure("no stand-in server runs beside this client");
    }
    std::optional<std::string> body;
    if (!step.file.empty()) {
        const auto path = m_place.journeyFolder / step.file;
        auto bytes = engine::ReadFile(path);
        if (!bytes) {
            return engine::Failure(path.string() + ": " + bytes.Error());
        }
        body = std::string(bytes.Value().begin(), bytes.Value().end());
        // A prepared guest account is known by this client's device id.
        for (auto at = body->find(kDevicePlaceholder); at != std::string::npos;
             at = body->find(kDevicePlaceholder, at)) {
            auto device = engine::ReadFile(m_place.dataFolder / "DeviceId");
            if (!device) {
                return engine::Failure("the client has no device id yet: " + device.Error());
            }
            const std::string id(device.Value().begin(), device.Value().end());
            body->replace(at, std::string_view(kDevicePlaceholder).size(), id);
            at += id.size();
        }
    }
    auto answer = m_place.server->Control(step.text, step.fields, std::move(body));
    return answer ? engine::Status() : engine::Status(engine::Failure(answer.Error()));
}

engine::Result<int> JourneyRunner::CountCalls(const JourneyStep& step) const
{
    if (m_place.server == nullptr) {
        return engine::Failure("no stand-in server runs beside this client");
    }
    auto calls = m_place.server->Calls();
    if (!calls) {
        return engine::Failure(calls.Error());
    }
    int count = 0;
    for (const auto& call : calls.Value()) {
        if (call.name == step.text && (step.world < 0 || call.world == step.world)) {
            ++count;
        }
    }
    return count;
}

engine::Status JourneyRunner::WaitCall(const JourneyStep& step)
{
    const int least = std::max(1, step.times);
    const int limit = FramesFor(step.seconds);
    for (int frame = 0;; ++frame) {
        if (frame % kCallPollFrames == 0 || frame >= limit) {
            auto count = CountCalls(step);
            if (!count) {
                return engine::Failure(count.Error());
            }
            if (count.Value() >= least) {
                return {};
            }
            if (frame >= limit) {
                return engine::Failure(fmt::format("the server was asked {} times for {} within {} s, not {}",
                                                   count.Value(), CallName(step), step.seconds, least));
            }
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
}

engine::Status JourneyRunner::ExpectCalls(const JourneyStep& step) const
{
    auto count = CountCalls(step);
    if (!count) {
        return engine::Failure(count.Error());
    }
    const int seen = count.Value();
    if (step.kind == StepKind::ExpectNoCall) {
        return seen == 0 ? engine::Status()
                         : engine::Status(engine::Failure(
                               fmt::format("the server was asked {} times for {}", seen, CallName(step))));
    }
    if (step.times < 0 ? seen > 0 : seen == step.times) {
        return {};
    }
    return engine::Failure(
        fmt::format("the server was asked {} times for {}, not {}", seen, CallName(step),
                    step.times < 0 ? std::string("at least once") : std::to_string(step.times)));
}

engine::Status JourneyRunner::ExpectWorld(const JourneyStep& step) const
{
    if (m_place.server == nullptr) {
        return engine::Failure("no stand-in server runs beside this client");
    }
    auto calls = m_place.server->Calls();
    if (!calls) {
        return engine::Failure(calls.Error());
    }
    int inWorlds = 0;
    for (const auto& call : calls.Value()) {
        // World 0 is the start-up address, asked before any world is chosen.
        if (call.world == 0) {
            continue;
        }
        if (call.world != step.world) {
            return engine::Failure(
                fmt::format("{} went to world {}, not {}", call.name, call.world, step.world));
        }
        ++inWorlds;
    }
    if (inWorlds == 0) {
        return engine::Failure(fmt::format("no call went to world {}", step.world));
    }
    return {};
}

engine::Status JourneyRunner::ExpectFile(const JourneyStep& step) const
{
    // Relative to the data folder; ".." may look beside it, where nothing may be written.
    const auto path = (m_place.dataFolder / step.text).lexically_normal();
    std::error_code error;
    bool present = false;
    const auto name = path.filename().string();
    if (name.find('*') == std::string::npos) {
        present = std::filesystem::exists(path, error);
    } else {
        // A '*' in the last part stands for any run of characters: the temporary files a
        // killed write may leave carry a process id and a random number.
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
            present = present || MatchesPattern(entry.path().filename().string(), name);
        }
    }
    if (step.kind == StepKind::ExpectFile && !present) {
        return engine::Failure("no file " + path.string());
    }
    if (step.kind == StepKind::ExpectNoFile && present) {
        return engine::Failure("there is a file " + path.string());
    }
    return {};
}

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

engine::Result<bool> JourneyRunner::FindRoom(std::string_view list, const RoomCheck& wanted,
                                             std::string& rooms)
{
    const auto parsed = engine::Json::Parse(list);
    if (!parsed.Ok() || !parsed.tree.IsArray()) {
        return engine::Failure("the server's room list is not a list");
    }
    auto number = [](const engine::Json& value) { return engine::TryParseInt(value.Text()).value_or(-1); };
    bool met = false;
    rooms.clear();
    for (const auto& room : parsed.tree.Items()) {
        const RoomCheck seen{number(room["type"]), number(room["map"]), number(room["group"]), -1, {}};
        const auto& members = room["members"].Items();
        std::vector<std::string> names;
        for (const auto& member : members) {
            names.push_back(member["name"].Text());
        }
        const bool named =
            wanted.with.empty() || std::find(names.begin(), names.end(), wanted.with) != names.end();
        if ((wanted.type < 0 || wanted.type == seen.type) && (wanted.map < 0 || wanted.map == seen.map) &&
            (wanted.group < 0 || wanted.group == seen.group) &&
            (wanted.members < 0 || wanted.members == static_cast<int>(members.size())) && named) {
            met = true;
        }
        rooms += fmt::format("{}{} [{}]", rooms.empty() ? "" : "; ", seen.Describe(), fmt::join(names, ", "));
    }
    if (rooms.empty()) {
        rooms = "none";
    }
    return met;
}

engine::Result<bool> JourneyRunner::RoomMet(const JourneyStep& step, std::string& rooms) const
{
    if (m_place.server == nullptr) {
        return engine::Failure("no stand-in server runs beside this client");
    }
    auto answer = m_place.server->Control("socket-rooms", {});
    if (!answer) {
        return engine::Failure(answer.Error());
    }
    return FindRoom(answer.Value(), step.room, rooms);
}

engine::Status JourneyRunner::ExpectRoom(const JourneyStep& step) const
{
    std::string rooms;
    auto met = RoomMet(step, rooms);
    if (!met) {
        return engine::Failure(met.Error());
    }
    if (met.Value() == (step.kind == StepKind::ExpectRoom)) {
        return {};
    }
    return engine::Failure(fmt::format("{} {} on the socket port (rooms: {})",
                                       met.Value() ? "there is a" : "no", step.room.Describe(), rooms));
}

engine::Status JourneyRunner::WaitRoom(const JourneyStep& step)
{
    const int limit = FramesFor(step.seconds);
    for (int frame = 0;; ++frame) {
        if (frame % kCallPollFrames == 0 || frame >= limit) {
            std::string rooms;
            auto met = RoomMet(step, rooms);
            if (!met) {
                return engine::Failure(met.Error());
            }
            if (met.Value()) {
                return {};
            }
            if (frame >= limit) {
                return engine::Failure(fmt::format("no {} on the socket port within {} s (rooms: {})",
                                                   step.room.Describe(), step.seconds, rooms));
            }
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
}

engine::Status JourneyRunner::CheckUnit(const JourneyStep& step)
{
    const bool wanted = step.kind == StepKind::WaitUnit || step.kind == StepKind::ExpectUnit;
    const bool waits = step.kind == StepKind::WaitUnit || step.kind == StepKind::WaitNoUnit;
    const int limit = waits ? FramesFor(step.seconds) : 0;
    auto check = DressedCheck(step.unit);
    if (!check) {
        return engine::Failure(check.Error());
    }
    for (int frame = 0; UnitFinder::Meets(check.Value()) != wanted; ++frame) {
        if (frame >= limit) {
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

engine::Result<UnitCheck> JourneyRunner::DressedCheck(const UnitCheck& check) const
{
    if (check.dressedAs.empty()) {
        return check;
    }
    const auto found = m_remembered.find(check.dressedAs);
    if (found == m_remembered.end() || found->second.first.count != 2) {
        return engine::Failure("no look was remembered as " + check.dressedAs);
    }
    UnitCheck dressed = check;
    dressed.look = found->second.second;
    return dressed;
}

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
    if (auto label = object->GetComponent<engine::Label>()) {
        return StripColorMarkup(label->Text());
    }
    if (auto sprite = object->GetComponent<engine::Sprite>()) {
        return sprite->SpriteName();
    }
    return engine::Failure("#" + step.text + " holds no label or sprite");
}

engine::Status JourneyRunner::Recall(const JourneyStep& step)
{
    if (step.kind == StepKind::Remember) {
        const auto& name = step.fields.front().second;
        auto now = ReadNow(step);
        if (!now) {
            return engine::Failure(now.Error());
        }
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
    return {};
}

void JourneyRunner::PrintUnits(int line) const
{
    std::printf("units at line %d (scene %s):\n", line, engine::World::CurrentScene().Name().c_str());
    for (const auto& unit : UnitFinder::All()) {
        std::printf("  %-20s %d/%d at (%.1f, %.1f)%s%s\n", unit.name.c_str(), unit.hp, unit.maxHp,
                    unit.position.x, unit.position.z, unit.dying ? " dying" : "",
                    unit.skill.empty() ? "" : (" using " + unit.skill).c_str());
        if (!unit.look.empty()) {
            std::printf("  %-20s wearing %s\n", "", fmt::format("{}", fmt::join(unit.look, ", ")).c_str());
        }
    }
    std::fflush(stdout);
}

void JourneyRunner::ReadEarlierLog(const std::filesystem::path& file)
{
    auto bytes = engine::ReadFile(file);
    if (!bytes) {
        return;
    }
    std::lock_guard lock(m_mutex);
    std::string line;
    for (auto byte : bytes.Value()) {
        if (byte == '\n') {
            m_earlierLog.push_back(std::exchange(line, {}));
        } else {
            line.push_back(static_cast<char>(byte));
        }
    }
}

engine::Status JourneyRunner::WriteLog(const std::filesystem::path& file) const
{
    std::string text;
    std::lock_guard lock(m_mutex);
    for (const auto* lines : {&m_earlierLog, &m_log}) {
        for (const auto& line : *lines) {
            // One entry a line: a message's own line breaks would split it.
            std::string flat = line;
            std::replace(flat.begin(), flat.end(), '\n', ' ');
            text += flat + "\n";
        }
    }
    return engine::WriteFileAtomic(file, std::string_view(text));
}

engine::Status JourneyRunner::Tap(glm::vec2 point)
{
    engine::Input::PushPointer(Kind::PointerMove, 0, point);
    engine::Input::PushPointer(Kind::PointerDown, 0, point);
    engine::Input::PushPointer(Kind::PointerUp, 0, point);
    // Down shows in one frame, up in the next.
    return Frames(2);
}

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
    const int frames = std::max(2, FramesFor(step.seconds));
    engine::Input::PushPointer(Kind::PointerMove, 0, from);
    engine::Input::PushPointer(Kind::PointerDown, 0, from);
    if (auto frame = Frames(1); !frame) {
        return frame;
    }
    // The second finger lands every quarter second and lifts in the next frame.
    constexpr int kTapEvery = 15;
    for (int i = 1; i <= frames; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(frames);
        engine::Input::PushPointer(Kind::PointerMove, 0, from + distance * part);
        if (tapped && i % kTapEvery == 1) {
            engine::Input::PushPointer(Kind::PointerDown, 1, *tapped);
        } else if (tapped && i % kTapEvery == 2) {
            engine::Input::PushPointer(Kind::PointerUp, 1, *tapped);
        }
        if (auto frame = Frames(1); !frame) {
            return frame;
        }
    }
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

namespace {

// The visible labels holding the step's text, under its node when the line names one.
std::vector<VisibleWidget> LabelsUnder(const JourneyStep& step)
{
    auto labels = WidgetFinder::LabelsWith(step.text, true);
    if (!step.target.within.empty()) {
        const auto prefix = step.target.within + "/";
        std::erase_if(labels,
                      [&prefix](const VisibleWidget& label) { return !label.path.starts_with(prefix); });
    }
    return labels;
}

} // namespace

engine::Status JourneyRunner::WaitFor(const JourneyStep& step)
{
    auto reached = [this, &step] {
        switch (step.kind) {
        case StepKind::WaitText:
            return !LabelsUnder(step).empty();
        case StepKind::WaitNode:
            return static_cast<bool>(WidgetFinder::FindPath(step.text));
        case StepKind::WaitLog:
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
            return engine::Failure(
                fmt::format(fmt::runtime(std::string("no ") + what + " within {} s (scene: {})"), step.text,
                            step.seconds, scene));
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
    return {};
}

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

engine::Status JourneyRunner::Monkey(const JourneyStep& step)
{
    engine::Random random(step.seed);
    const glm::vec2 window(static_cast<float>(engine::Window::Width()),
                           static_cast<float>(engine::Window::Height()));
    for (int action = 0; action < step.count; ++action) {
        const double roll = random.NextDouble();
        engine::Status done;
        if (roll < 0.4) {
            const auto points = WidgetFinder::TouchablePoints();
            done = points.empty()
                       ? Frames(1)
                       : Tap(points[static_cast<std::size_t>(random.Next(static_cast<int>(points.size())))]);
        } else if (roll < 0.8) {
            done = Tap(glm::vec2(random.Range(0.0f, window.x), random.Range(0.0f, window.y)));
        } else {
            const int keys = static_cast<int>(std::size(kMonkeyKeys));
            done = Press(kMonkeyKeys[random.Next(keys)], 0.0f);
        }
        if (done) {
            done = Frames(random.Next(1, 8));
        }
        if (!done) {
            return engine::Failure(
                fmt::format("{} (monkey {} after {} actions)", done.Error(), step.seed, action + 1));
        }
    }
    // However the inputs left it, the screen must still take a touch somewhere, once
    // what they started (a load, a request) has had time to end.
    for (int frame = 0; WidgetFinder::ReachablePoints().empty(); ++frame) {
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

engine::Result<std::filesystem::path> JourneyRunner::SaveShot(const std::string& name)
{
    // The name comes from the journey: it must stay a plain file in the folder.
    auto path = engine::JoinInside(m_shots, name + ".png");
    if (!path) {
        return engine::Failure("not a picture name: " + name);
    }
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
    std::fflush(stdout);
}

} // namespace solvane::playtest
