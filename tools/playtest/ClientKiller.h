#pragma once

#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Result.h"

namespace solvane::playtest {

// Ends the client's process with SIGKILL, as a phone that kills the game does, and
// leaves word for the journey's supervisor where the next launch goes on.
class ClientKiller {
public:
    ClientKiller() = default;
    ~ClientKiller();
    ClientKiller(const ClientKiller&) = delete;
    ClientKiller& operator=(const ClientKiller&) = delete;

    // Where the word goes (the supervisor reads it after the kill) and where the log of
    // this launch is kept for the next one.
    struct HandOn {
        std::filesystem::path file;
        // The journey line that asked for the kill, and the step the next launch plays first.
        int line = 0;
        std::size_t next = 0;
        // The file whose write the kill waits for, relative to the data folder ("" none).
        std::string target;
    };

    // Kills the process now.
    [[noreturn]] static void KillNow(const HandOn& handOn);
    // Kills the process `delayMicroseconds` after the first write to `target` (the file
    // itself, or the temporary file beside it that an atomic write renames over it),
    // which the frames after this call make. The folder must exist.
    engine::Status Arm(const HandOn& handOn, const std::filesystem::path& target, int delayMicroseconds);
    bool Armed() const { return m_watch.joinable(); }
    // The line that armed it.
    int Line() const { return m_line; }
    const std::string& Target() const { return m_target; }
    // Stops watching (the journey failed or ended) and takes the word back.
    void Disarm();

    // The name of the hand-on file's entries, for the supervisor.
    struct Word {
        int line = 0;
        std::size_t next = 0;
        std::string target;
    };
    static engine::Result<Word> ReadWord(const std::filesystem::path& file);
    // Whether `name` is the name of a temporary file that an atomic write of `target` uses.
    static bool IsTemporaryOf(const std::string& name, const std::string& target);

private:
    static engine::Status WriteWord(const HandOn& handOn);
    void Watch(int delayMicroseconds);

    std::thread m_watch;
    int m_inotify = -1;
    int m_stop = -1;
    int m_line = 0;
    std::string m_target;
    std::filesystem::path m_handOnFile;
};

} // namespace solvane::playtest
