#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Result.h"
#include "tools/playtest/ClientKiller.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/SecondClient.h"
#include "tools/playtest/ServerProcess.h"

namespace solvane::playtest {

// Plays journey steps against the running client with a stepped clock: every frame
// is 1/60 s of game time, run as fast as the machine goes, except while an answer
// from the network is due or a scene or bundle is read on a worker thread, when frames
// keep pace with real time.
class JourneyRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    struct Outcome {
        enum class Kind : std::uint8_t { Passed, Failed, Restart };
        Kind kind = Kind::Passed;
        // Failed: the step that failed; Restart: the step to go on with.
        std::size_t step = 0;
        std::string message;
    };

    // `name` names the journey in pictures; `shots` is where they go.
    JourneyRunner(std::string name, std::filesystem::path shots);
    ~JourneyRunner();
    JourneyRunner(const JourneyRunner&) = delete;
    JourneyRunner& operator=(const JourneyRunner&) = delete;

    // What the journey plays against: the stand-in server that its server lines steer
    // (none: they fail), the client's data folder that file checks read, and the
    // journey's own folder, from which the files it names are read. A kill leaves
    // word for the supervisor in `handOn` and this launch's log in `earlierLog`.
    struct Place {
        const ServerProcess* server = nullptr;
        std::filesystem::path dataFolder;
        std::filesystem::path journeyFolder;
        std::filesystem::path handOn;
        std::filesystem::path earlierLog;
    };
    void SetPlace(Place place) { m_place = std::move(place); }
    // The first client's: the second client, which plays the lines of `client 2` and
    // takes a frame with each of this client's.
    void SetSecondClient(SecondClient* second) { m_second = second; }
    // The second client's: a frame of the first client with each of its own.
    void SetPartner(PeerFrame partner) { m_partner = std::move(partner); }
    // Whether a few frames along the way are drawn (the default), so that the draw
    // pass runs in every scene, or only those a picture is taken of: under a slow
    // software driver drawing costs far more than the rest of the frame.
    void SetDrawnAlongTheWay(bool drawn) { m_drawnAlongTheWay = drawn; }

    // Runs steps from `first` until one fails, the client must restart, or the end.
    Outcome Run(const std::vector<JourneyStep>& steps, std::size_t first);
    // Plays one step on this client, then checks the log and the screen.
    engine::Status PlayStep(const JourneyStep& step);
    // A frame of this client alone, as the other client asks for one.
    engine::Status FrameForPeer(bool& due) { return OwnFrame(due); }
    // Whether the client quit (its quit box).
    bool Quit() const { return m_quit; }

    // Whether a room of the socket port's list (its JSON, as /control/socket-rooms
    // gives it) meets the check; `rooms` tells them all, for a failure's message.
    static engine::Result<bool> FindRoom(std::string_view list, const RoomCheck& check, std::string& rooms);

    // Saves the screen as NAME.png in the pictures' folder; returns its path.
    engine::Result<std::filesystem::path> SaveShot(const std::string& name);
    // The last lines of the log, oldest first.
    std::vector<std::string> RecentLog() const;
    // Errors the log took since the last call.
    std::vector<std::string> TakeErrors();
    // The log of earlier launches of the journey, which `expect log` reads too: read
    // from the file when a restart hands the journey on, written to it before.
    void ReadEarlierLog(const std::filesystem::path& file);
    engine::Status WriteLog(const std::filesystem::path& file) const;

private:
    // Whole frames that last about `seconds`, at least one.
    static int FramesFor(float seconds);
    engine::Status RunStep(const JourneyStep& step);
    // kill: now, or armed for a file's write; wait kill: frames until it lands.
    engine::Status Kill(const std::vector<JourneyStep>& steps, std::size_t index);
    engine::Status WaitKill(const JourneyStep& step);
    engine::Status Frames(int count);
    engine::Status Seconds(float seconds);
    // This client's frame and the other client's, at the pace of real time while an
    // answer from the network is due in either.
    engine::Status Frame();
    engine::Status OwnFrame(bool& due);
    // Plays a line addressed to the second client.
    engine::Status PlayOnSecond(const JourneyStep& step, std::size_t index);
    engine::Status Tap(glm::vec2 point);
    engine::Status Drag(const JourneyStep& step);
    engine::Status Press(const std::string& key, float seconds);
    engine::Status Background(bool bAway);
    // store complete|fail|cancel: the desktop store's answer from now on.
    static engine::Status SetStoreAnswer(const std::string& answer);
    engine::Status WaitFor(const JourneyStep& step);
    engine::Status ExpectText(const JourneyStep& step) const;
    engine::Status Monkey(const JourneyStep& step);
    // Whether a tap there would press a label the monkey is told to leave alone.
    bool Spared(const JourneyStep& step, glm::vec2 point);
    engine::Status Server(const JourneyStep& step);
    // How many calls the server was asked for that match the step's name and world.
    engine::Result<int> CountCalls(const JourneyStep& step) const;
    engine::Status WaitCall(const JourneyStep& step);
    engine::Status ExpectCalls(const JourneyStep& step) const;
    engine::Status ExpectWorld(const JourneyStep& step) const;
    engine::Status ExpectFile(const JourneyStep& step) const;
    engine::Status ExpectLog(const JourneyStep& step) const;
    // Whether a room on the socket port meets the step's conditions; a failure tells
    // which rooms there are.
    engine::Result<bool> RoomMet(const JourneyStep& step, std::string& rooms) const;
    engine::Status WaitRoom(const JourneyStep& step);
    engine::Status ExpectRoom(const JourneyStep& step) const;
    // expect [no] unit, wait [no] unit, units.
    engine::Status CheckUnit(const JourneyStep& step);
    void PrintUnits(int line) const;
    // remember, expect same, expect changed: what the remembered line reads now.
    // The check with the look remembered under its `dressedAs` filled in.
    engine::Result<UnitCheck> DressedCheck(const UnitCheck& check) const;
    engine::Result<std::string> ReadNow(const JourneyStep& step) const;
    engine::Status Recall(const JourneyStep& step);
    // expect grown: the figure read then, plus the terms, is the figure read now.
    engine::Status ExpectGrown(const JourneyStep& step, const std::string& then,
                               const std::string& now) const;
    static std::optional<std::int64_t> FirstFigure(std::string_view text);
    void PrintWidgets(int line) const;

    std::string m_name;
    std::filesystem::path m_shots;
    int m_listener = 0;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_recent;
    // Every line since the client started, for `wait log` and `expect log`, and the
    // lines of the journey's earlier launches, for `expect log`.
    std::vector<std::string> m_log;
    std::vector<std::string> m_earlierLog;
    std::vector<std::string> m_errors;
    bool m_quit = false;
    Place m_place;
    // remember NAME ...: the line that read it and what it read.
    std::map<std::string, std::pair<JourneyStep, std::string>> m_remembered;
    SecondClient* m_second = nullptr;
    PeerFrame m_partner;
    ClientKiller m_killer;
    std::size_t m_killStep = 0;
    int m_frame = 0;
    bool m_drawnAlongTheWay = true;
};

} // namespace solvane::playtest
