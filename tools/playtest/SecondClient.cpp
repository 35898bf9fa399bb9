/*
 * Runs a second client in a child process and drives it with text messages over a socket pair.
 * Start forks the program and waits for "ready"; after that each command sent here is answered by
 * ServePeer in the child, which calls the matching callback. While a step plays, the child may
 * itself ask for frames through RequestFrame, and RunStep answers them until a "done" message
 * comes. Both ends must keep strict turns, since a reply left unread would be taken for the answer
 * to the next command.
 */
#include "tools/playtest/SecondClient.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/NumberText.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/ExecArguments.h"

namespace solvane::playtest {
namespace {

// Drops as many characters as `word` has without comparing them, so callers test the prefix first.
// The minimum keeps `substr` from throwing on a shorter text.
std::string_view After(std::string_view text, std::string_view word)
{
    return text.substr(std::min(text.size(), word.size()));
}

// "ok 0|1" or "fail MESSAGE"; a failure is named after the client it came from.
engine::Status ReadFrameAnswer(const std::string& answer, const std::string& client, bool& due)
{
    if (answer == "ok 0" || answer == "ok 1") {
        // `due` is only ever raised, so a caller can pass one flag through several clients: an "ok
        // 0" leaves an earlier true in place.
        due = due || answer == "ok 1";
        return {};
    }
    if (answer.starts_with("fail ")) {
        return engine::Failure(client + ": " + std::string(After(answer, "fail ")));
    }
    return engine::Failure(client + " answered a frame with \"" + answer + "\"");
}

// Writes what ReadFrameAnswer reads at the other end, so the two must change together. A failed
// frame does not carry `due`.
std::string FrameAnswer(const engine::Status& done, bool due)
{
    return done ? (due ? "ok 1" : "ok 0") : "fail " + done.Error();
}

} // namespace

SecondClient::SecondClient(Setup setup) : m_setup(std::move(setup)) {}

SecondClient::~SecondClient()
{
    (void)Stop();
}

// The folder itself is the mark. Start creates it, so this is true from then on, even if that
// start failed later.
bool SecondClient::HasPlayed() const
{
    std::error_code error;
    return std::filesystem::exists(m_setup.dataFolder, error);
}

engine::Status SecondClient::Start()
{
    if (Running()) {
        return {};
    }
    std::error_code error;
    // The program is looked for in the folder of the running executable, whatever the working
    // directory is.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto program = self.parent_path() / "solvane-playtest";
    if (error || !std::filesystem::exists(program)) {
        return engine::Failure("the playtest program is not built beside " + self.string());
    }
    // Only a fresh folder gets a seeded id, so a restart keeps the identity that the client had.
    if (!HasPlayed()) {
        std::filesystem::create_directories(m_setup.dataFolder, error);
        if (error) {
            return engine::Failure("no data folder for client 2: " + error.message());
        }
        ClientHost::SeedDeviceId(m_setup.dataFolder, m_setup.deviceSeed);
    }
    int ends[2];
    // Close-on-exec keeps the child from holding the parent's end after exec. With a copy of it
    // the child would never see the link close.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return engine::Failure("no link to client 2");
    }
    std::vector<std::string> words = {program.string(),
                                      m_setup.journey.string(),
                                      "--peer",
                                      "--data-folder",
                                      m_setup.dataFolder.string(),
                                      "--server-port",
                                      std::to_string(m_setup.serverPort)};
    if (!m_setup.shots.empty()) {
        words.insert(words.end(), {"--shots", m_setup.shots.string()});
    }
    // Made before the fork: the child only calls what is safe between fork and exec.
    auto argv = ExecArguments(words);
    // Output still buffered here could otherwise appear after what the child prints.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // It goes with the journey even when the journey dies without stopping it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before the death signal was set, and then no signal would come.
        // A changed parent id shows that.
        if (::getppid() != parent) {
            ::_exit(1);
        }
        // Duplicating a descriptor onto itself does nothing and would leave close-on-exec set, so
        // the flag is cleared by hand. In the other case the copy made by `dup2` comes without the
        // flag.
        if (ends[1] == kPeerDescriptor) {
            ::fcntl(kPeerDescriptor, F_SETFD, 0);
        } else {
            ::dup2(ends[1], kPeerDescriptor);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    if (m_pid < 0) {
        ::close(ends[0]);
        return engine::Failure("client 2 did not start");
    }
    m_link = PeerLink(ends[0]);
    // Blocks until the child is ready. The parent's copy of the child's end is already closed, so
    // a child that dies first, for example because exec failed, ends this wait with an error.
    auto ready = m_link.Receive();
    if (ready && ready.Value() == "ready") {
        return {};
    }
    const std::string reason = !ready ? ready.Error()
                               : ready.Value().starts_with("fail ")
                                   ? std::string(After(ready.Value(), "fail "))
                                   : ready.Value();
    // The link closes before the wait for the process: a child still waiting for a command ends
    // only when it sees the link go.
    m_link.Close();
    Reap();
    return engine::Failure("client 2 did not start: " + reason);
}

// Blocks until the child has ended, so the link must be closed first. Resetting `m_pid` makes a
// second call harmless.
void SecondClient::Reap()
{
    if (m_pid > 0) {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

// The child's process still serves commands after it has reported the quit, so Restart can end it
// with the usual "stop".
engine::Status SecondClient::QuitAndStartAgain()
{
    std::printf("client 2 quit; it starts again\n");
    return Restart();
}

engine::Status SecondClient::Frame(bool& due)
{
    // A client that is not running is no error, and `due` stays as it was.
    if (!Running()) {
        return {};
    }
    if (auto sent = m_link.Send("frame"); !sent) {
        return engine::Failure("client 2: " + sent.Error());
    }
    auto answer = m_link.Receive();
    if (!answer) {
        return engine::Failure("client 2: " + answer.Error());
    }
    if (answer.Value() == "quit") {
        return QuitAndStartAgain();
    }
    return ReadFrameAnswer(answer.Value(), "client 2", due);
}

// Starts the client if needed, then serves its frame requests until the step is done. The first
// client thus advances only when the second asks for a frame.
engine::Status SecondClient::RunStep(std::size_t index, const PeerFrame& ownFrame)
{
    if (auto started = Start(); !started) {
        return started;
    }
    if (auto sent = m_link.Send("step " + std::to_string(index)); !sent) {
        return engine::Failure("client 2: " + sent.Error());
    }
    for (;;) {
        auto answer = m_link.Receive();
        if (!answer) {
            return engine::Failure("client 2: " + answer.Error());
        }
        const auto& message = answer.Value();
        if (message == "frame") {
            bool due = false;
            const auto framed = ownFrame(due);
            // A failed frame of the first client is not returned here. It goes to the child, where
            // RequestFrame reports it as an error of client 1, and the loop still waits for the
            // step's "done" message.
            if (auto sent = m_link.Send(FrameAnswer(framed, due)); !sent) {
                return engine::Failure("client 2: " + sent.Error());
            }
            continue;
        }
        if (message == "done ok") {
            return {};
        }
        if (message == "done quit") {
            return QuitAndStartAgain();
        }
        if (message.starts_with("done fail ")) {
            return engine::Failure(std::string(After(message, "done fail ")));
        }
        return engine::Failure("client 2 answered a line with \"" + message + "\"");
    }
}

engine::Status SecondClient::Restart()
{
    // Stop waits for the old process to end, so two processes never use the data folder at once.
    // If it fails, no new client is started.
    if (auto stopped = Stop(); !stopped) {
        return stopped;
    }
    return Start();
}

void SecondClient::Report(int line)
{
    // Waiting for the reply lets the child finish its report before the journey goes on, and keeps
    // that reply from being read as the next answer.
    if (Running() && m_link.Send("report " + std::to_string(line))) {
        (void)m_link.Receive();
    }
}

engine::Status SecondClient::Stop()
{
    // A closed link may still leave a process to be waited for.
    if (!Running()) {
        Reap();
        return {};
    }
    engine::Status stopped;
    if (auto sent = m_link.Send("stop"); !sent) {
        stopped = engine::Failure("client 2: " + sent.Error());
    } else if (auto answer = m_link.Receive(); !answer) {
        stopped = engine::Failure("client 2: " + answer.Error());
    } else if (answer.Value().starts_with("fail ")) {
        stopped = engine::Failure("client 2: " + std::string(After(answer.Value(), "fail ")));
    }
    // Done even after an error, so that the child sees the link close and Reap does not wait on
    // one that still expects commands.
    m_link.Close();
    Reap();
    return stopped;
}

// Each way out calls `commands.stop` once, so the client also quits properly when the link breaks.
// The status is 0 only after a "stop" that succeeded.
int ServePeer(PeerLink& link, const PeerCommands& commands)
{
    if (!link.Send("ready")) {
        (void)commands.stop();
        return 1;
    }
    for (;;) {
        auto command = link.Receive();
        if (!command) {
            // The first client has gone: quit as a player's game would.
            (void)commands.stop();
            return 1;
        }
        const auto& message = command.Value();
        std::string answer;
        if (message == "frame") {
            bool due = false;
            bool quit = false;
            const auto framed = commands.frame(due, quit);
            // A quit takes precedence over the frame's own status, so the first client restarts
            // this one instead of failing.
            answer = quit ? "quit" : FrameAnswer(framed, due);
        } else if (message.starts_with("step ")) {
            // "step 12" gives index 12. Text that is no number, or a negative one, is answered
            // with "done fail", which ends the wait in RunStep.
            const auto index = engine::TryParseInt(std::string(After(message, "step ")));
            bool quit = false;
            const auto played = index && *index >= 0
                                    ? commands.step(static_cast<std::size_t>(*index), quit)
                                    : engine::Status(engine::Failure("no such line: " + message));
            answer = quit ? "done quit" : played ? "done ok" : "done fail " + played.Error();
        } else if (message.starts_with("report ")) {
            commands.report(engine::TryParseInt(std::string(After(message, "report "))).value_or(0));
            answer = "ok";
        } else if (message == "stop") {
            const auto stopped = commands.stop();
            (void)link.Send(stopped ? "ok" : "fail " + stopped.Error());
            return stopped ? 0 : 1;
        } else {
            answer = "fail unknown command " + message;
        }
        if (!link.Send(answer)) {
            (void)commands.stop();
            return 1;
        }
    }
}

// Meant for use inside `commands.step`: ServePeer is not reading then, so the next message on the
// link is the answer to this request.
engine::Status RequestFrame(PeerLink& link, bool& due)
{
    if (auto sent = link.Send("frame"); !sent) {
        return engine::Failure("client 1: " + sent.Error());
    }
    auto answer = link.Receive();
    if (!answer) {
        return engine::Failure("client 1: " + answer.Error());
    }
    return ReadFrameAnswer(answer.Value(), "client 1", due);
}

} // namespace solvane::playtest
