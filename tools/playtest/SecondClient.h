#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

#include "engine/core/Result.h"
#include "tools/playtest/PeerLink.h"

namespace solvane::playtest {

// The descriptor on which the second client's process finds its link.
inline constexpr int kPeerDescriptor = 3;

// A frame of one client; `due` tells whether an answer from the network is due there,
// which keeps the frames of both clients at the pace of real time.
using PeerFrame = std::function<engine::Status(bool& due)>;

// The journey's second client: the playtest program again, in a process of its own
// with a data folder and device id of its own, against the same stand-in server. It
// plays the lines addressed to it, and takes a frame whenever the first client takes
// one, so that both live through the same game time.
class SecondClient {
public:
    struct Setup {
        // The journey, which the second client reads too: lines are sent as numbers.
        std::filesystem::path journey;
        std::filesystem::path dataFolder;
        std::filesystem::path shots;
        // The stand-in server's HTTP port (0: none runs).
        int serverPort = 0;
        // Seeds the device id of a fresh data folder, so that runs repeat.
        std::string deviceSeed;
    };

    explicit SecondClient(Setup setup);
    ~SecondClient();
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    bool Running() const { return m_link.IsOpen(); }
    // Whether it has played before on its data folder (an earlier launch of the journey).
    bool HasPlayed() const;
    engine::Status Start();
    // One frame of the second client.
    engine::Status Frame(bool& due);
    // Plays the journey's step of that index on it; `ownFrame` runs a frame of the
    // first client for each frame the second one takes.
    engine::Status RunStep(std::size_t index, const PeerFrame& ownFrame);
    // Quits it and starts it again on the same data folder.
    engine::Status Restart();
    // It prints the screenshot and the last log lines of a line that failed there.
    void Report(int line);
    // Quits it: an error it logs while quitting fails.
    engine::Status Stop();
    const std::filesystem::path& DataFolder() const { return m_setup.dataFolder; }

private:
    // Its client quit (its quit box): it starts again, as the first client does.
    engine::Status QuitAndStartAgain();
    // Waits for the process to end after its link closed.
    void Reap();

    Setup m_setup;
    PeerLink m_link;
    pid_t m_pid = -1;
};

// The second client's side: it answers the first client's commands over `link`, one at
// a time, until told to stop or the first client goes; gives the exit status.
struct PeerCommands {
    // Runs a frame of this client; `quit` tells that the client quit in it.
    std::function<engine::Status(bool& due, bool& quit)> frame;
    // Plays the line of that index.
    std::function<engine::Status(std::size_t index, bool& quit)> step;
    std::function<void(int line)> report;
    // Quits the client.
    std::function<engine::Status()> stop;
};
int ServePeer(PeerLink& link, const PeerCommands& commands);
// The second client asks the first for one frame while it plays a line.
engine::Status RequestFrame(PeerLink& link, bool& due);

} // namespace solvane::playtest
