// The stand-in server as a journey sees it: its controls, and the checks and waits on
// the calls it was sent, its stored worlds and files, and its socket rooms.

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/io/Files.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/JourneyRunner.h"

namespace solvane::playtest {
namespace {

// How often a wait for a call asks the server, in frames.
constexpr int kCallPollFrames = 15;
// In a file sent to the server, stands for the client's device id.
constexpr const char* kDevicePlaceholder = "$DEVICE";
// In a file sent to the server, stands for the server's own address, so that a scripted
// reply can name files the server serves (its pictures under "/web").
constexpr const char* kServerPlaceholder = "$SERVER";
// A negative `world` means the step named none, so a text of "login" with world 3 reads "login in
// world 3" and with world -1 just "login".
std::string CallName(const JourneyStep& step)
{
    return step.world < 0 ? step.text : fmt::format("{} in world {}", step.text, step.world);
}

// Whether `name` reads as `pattern`, where each '*' stands for any run of characters.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // The first '*' splits the pattern: what stands before it must begin the name, and what
    // follows is tried by recursion on each remaining tail. With the name "save.12.tmp" and the
    // pattern "save.*.tmp", `star` is 5 and the rest, ".tmp", matches the tail that begins at 7.
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        return name == pattern;
    }
    if (!name.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const auto rest = pattern.substr(star + 1);
    // Starting at `star` lets the '*' stand for nothing. Going on to `name.size()` inclusive lets
    // a '*' at the end of the pattern match, because an empty rest equals only the empty tail.
    for (std::size_t at = star; at <= name.size(); ++at) {
        if (MatchesPattern(name.substr(at), rest)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Sends one control command with the step's fields. The body stays unset, rather than empty, when
// the step names no file.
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
            // Read inside the loop, so a file without the placeholder can be sent before the
            // client has an id.
            auto device = engine::ReadFile(m_place.dataFolder / "DeviceId");
            if (!device) {
                return engine::Failure("the client has no device id yet: " + device.Error());
            }
            const std::string id(device.Value().begin(), device.Value().end());
            body->replace(at, std::string_view(kDevicePlaceholder).size(), id);
            // The search goes on behind the inserted id. Searching from `at` again would find a
            // placeholder contained in the id itself and never end.
            at += id.size();
        }
        const std::string address = fmt::format("http://127.0.0.1:{}", m_place.server->HttpPort());
        for (auto at = body->find(kServerPlaceholder); at != std::string::npos;
             at = body->find(kServerPlaceholder, at + address.size())) {
            body->replace(at, std::string_view(kServerPlaceholder).size(), address);
        }
    }
    auto answer = m_place.server->Control(step.text, step.fields, std::move(body));
    // Only success or failure is passed on; the text of the answer is dropped.
    return answer ? engine::Status() : engine::Status(engine::Failure(answer.Error()));
}

// Counts over the whole list that the server gives at this moment. The name must match exactly,
// while a negative `world` takes calls to any world. WaitCall and ExpectCalls both rest on this
// count, so they agree on what a call is.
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

// Runs frames until the count is high enough. The total is compared, not the rise since the wait
// began, so calls already in the list count too and the wait may end without running a frame.
engine::Status JourneyRunner::WaitCall(const JourneyStep& step)
{
    // A step that gives no count, or zero, waits for one call.
    const int least = std::max(1, step.times);
    const int limit = FramesFor(step.seconds);
    for (int frame = 0;; ++frame) {
        // With a limit of 40 frames the server is asked at frames 0, 15, 30 and 40. The extra
        // check at the limit lets a call made in the last frames still count before the wait
        // fails.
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
        // The client moves on only through these frames. A frame that fails ends the wait with its
        // own error instead of running on to the time limit.
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
}

// Checks once, without running a frame. A step of kind ExpectNoCall ignores `times` and passes
// only on a count of zero.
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
    // A negative `times` asks for at least one call; otherwise the count must be exact. Three
    // calls with `times` 2 fail here, though they would satisfy WaitCall, which takes the number
    // as a minimum.
    if (step.times < 0 ? seen > 0 : seen == step.times) {
        return {};
    }
    return engine::Failure(
        fmt::format("the server was asked {} times for {}, not {}", seen, CallName(step),
                    step.times < 0 ? std::string("at least once") : std::to_string(step.times)));
}

// Holds when every call outside world 0 went to the step's world and there was at least one such
// call. Calls to worlds 0, 3, 3 pass for world 3, while 0, 3, 4 fail at the 4. As world 0 is
// skipped, a step that names it cannot pass.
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
    // Without this count, an empty list or one with only start-up calls would pass as if the world
    // had been reached.
    if (inWorlds == 0) {
        return engine::Failure(fmt::format("no call went to world {}", step.world));
    }
    return {};
}

engine::Status JourneyRunner::ExpectFile(const JourneyStep& step) const
{
    // Relative to the data folder; ".." may look beside it, where nothing may be written.
    const auto path = (m_place.dataFolder / step.text).lexically_normal();
    // Taken by the calls below so that a path that cannot be looked up does not throw. It counts
    // as absent, which fails ExpectFile and satisfies ExpectNoFile.
    std::error_code error;
    bool present = false;
    // Only the last part of the path is searched for a '*'; one in a folder's name is taken
    // literally.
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

// Looks for one room that meets all the wanted points, and writes every room into `rooms` for the
// caller's failure message. An error means that the list could not be read, which is different
// from a room not being there.
engine::Result<bool> JourneyRunner::FindRoom(std::string_view list, const RoomCheck& wanted,
                                             std::string& rooms)
{
    const auto parsed = engine::Json::Parse(list);
    if (!parsed.Ok() || !parsed.tree.IsArray()) {
        return engine::Failure("the server's room list is not a list");
    }
    // Text that is not a whole number becomes -1. In `wanted` a negative number means "any", so
    // such a room still meets an open point but never one that asks for 0 or more.
    auto number = [](const engine::Json& value) { return engine::TryParseInt(value.Text()).value_or(-1); };
    bool met = false;
    rooms.clear();
    for (const auto& room : parsed.tree.Items()) {
        // The member count and name stay unset here, since the names are listed beside the
        // description.
        const RoomCheck seen{number(room["type"]), number(room["map"]), number(room["group"]), -1, {}};
        const auto& members = room["members"].Items();
        std::vector<std::string> names;
        for (const auto& member : members) {
            names.push_back(member["name"].Text());
        }
        const bool named =
            wanted.with.empty() || std::find(names.begin(), names.end(), wanted.with) != names.end();
        // The points must all hold in the same room. If type 2 with two members is wanted, a room
        // of type 2 with one member and a room of type 5 with two do not add up to a match.
        if ((wanted.type < 0 || wanted.type == seen.type) && (wanted.map < 0 || wanted.map == seen.map) &&
            (wanted.group < 0 || wanted.group == seen.group) &&
            (wanted.members < 0 || wanted.members == static_cast<int>(members.size())) && named) {
            // The loop goes on after a match so that `rooms` lists the rooms behind it as well.
            met = true;
        }
        rooms += fmt::format("{}{} [{}]", rooms.empty() ? "" : "; ", seen.Describe(), fmt::join(names, ", "));
    }
    if (rooms.empty()) {
        rooms = "none";
    }
    return met;
}

// Asks the server afresh on each call, so WaitRoom sees rooms change between its polls.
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
    // One comparison serves both kinds of step: ExpectRoom passes when a room was found, the
    // opposite kind when none was.
    if (met.Value() == (step.kind == StepKind::ExpectRoom)) {
        return {};
    }
    return engine::Failure(fmt::format("{} {} on the socket port (rooms: {})",
                                       met.Value() ? "there is a" : "no", step.room.Describe(), rooms));
}

// Polls at the same pace as WaitCall, with a last check at the limit. A limit of 0 frames checks
// once and runs no frame.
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
                // `rooms` comes from the check just made, so the message shows the state on which
                // the wait gave up.
                return engine::Failure(fmt::format("no {} on the socket port within {} s (rooms: {})",
                                                   step.room.Describe(), step.seconds, rooms));
            }
        }
        if (auto stepped = Frame(); !stepped) {
            return stepped;
        }
    }
}

} // namespace solvane::playtest
