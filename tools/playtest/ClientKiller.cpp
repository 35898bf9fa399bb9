/*
 * Kills the client's own process, at once or when inotify reports a write to a chosen file, and
 * leaves a small text file that says where the next launch goes on. KillNow writes that word and
 * kills. Arm writes it, then starts a thread that polls the inotify descriptor beside an eventfd.
 * Disarm signals the eventfd, joins the thread, closes both descriptors and removes the word, so
 * it does not outlast a kill that never came.
 */
#include "tools/playtest/ClientKiller.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace solvane::playtest {

ClientKiller::~ClientKiller()
{
    // Destroying a std::thread that is still joinable ends the program, and this one also uses the
    // object's descriptors.
    Disarm();
}

engine::Status ClientKiller::WriteWord(const HandOn& handOn)
{
    const auto text = fmt::format("{}\n{}\n{}\n", handOn.line, handOn.next, handOn.target);
    return engine::WriteFileAtomic(handOn.file, std::string_view(text));
}

engine::Result<ClientKiller::Word> ClientKiller::ReadWord(const std::filesystem::path& file)
{
    auto bytes = engine::ReadFile(file);
    if (!bytes) {
        return engine::Failure(bytes.Error());
    }
    const auto lines = engine::Split(std::string(bytes.Value().begin(), bytes.Value().end()), '\n');
    const auto line = lines.size() >= 2 ? engine::TryParseInt(lines[0]) : std::nullopt;
    const auto next = lines.size() >= 2 ? engine::TryParseInt(lines[1]) : std::nullopt;
    // A missing third line is accepted as no target. The sign is tested before the cast, which
    // would turn -1 into a huge step index.
    if (!line || !next || *next < 0) {
        return engine::Failure("the word the killed client left cannot be read: " + file.string());
    }
    return Word{*line, static_cast<std::size_t>(*next), lines.size() >= 3 ? lines[2] : std::string()};
}

bool ClientKiller::IsTemporaryOf(const std::string& name, const std::string& target)
{
    const std::string prefix = "." + target + ".";
    // At least one character must stand between the prefix and the ending: for the target Save,
    // .Save.7.tmp matches and .Save.tmp does not.
    return name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".tmp");
}

void ClientKiller::KillNow(const HandOn& handOn)
{
    // A word that cannot be written is reported, but the kill still goes ahead.
    if (auto written = WriteWord(handOn); !written) {
        std::fprintf(stderr, "solvane-playtest: %s\n", written.Error().c_str());
    }
    // SIGKILL skips the flush of a normal exit, so buffered output would be lost.
    std::fflush(stdout);
    std::fflush(stderr);
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught; nothing runs after it.
    for (;;) {
        ::pause();
    }
}

engine::Status ClientKiller::Arm(const HandOn& handOn, const std::filesystem::path& target,
                                 int delayMicroseconds)
{
    Disarm();
    // The folder is watched and not the file, because the file may not exist yet and a rename puts
    // a new one in its place.
    const auto folder = target.parent_path();
    m_inotify = ::inotify_init1(IN_CLOEXEC);
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    if (m_inotify < 0 || m_stop < 0) {
        Disarm();
        return engine::Failure(std::string("cannot watch files: ") + std::strerror(errno));
    }
    // Created, written, closed or renamed into place: each is part of a write.
    const auto events = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
    if (::inotify_add_watch(m_inotify, folder.c_str(), events) < 0) {
        const auto reason = std::string(std::strerror(errno));
        Disarm();
        return engine::Failure("cannot watch " + folder.string() + ": " + reason);
    }
    // The word is left first: the kill may come at any moment from now on.
    if (auto written = WriteWord(handOn); !written) {
        Disarm();
        return written;
    }
    m_handOnFile = handOn.file;
    m_line = handOn.line;
    m_target = handOn.target;
    std::fflush(stdout);
    std::fflush(stderr);
    const auto name = target.filename().string();
    m_watch = std::thread([this, name, delayMicroseconds] {
        alignas(inotify_event) char buffer[4096];
        pollfd waiting[2] = {{m_inotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
        for (;;) {
            const int ready = ::poll(waiting, 2, -1);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            // The stop descriptor is tested before events are read, so a disarm wins when both are
            // ready.
            if (ready < 0 || waiting[1].revents != 0) {
                return;
            }
            const ssize_t count = ::read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Records differ in length: a fixed head and len bytes of name. Moving on first
                // lets the continue below go to the next record.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const std::string seen = event->len > 0 ? event->name : "";
                if (seen != name && !IsTemporaryOf(seen, name)) {
                    continue;
                }
                if (delayMicroseconds > 0) {
                    const timespec wait{delayMicroseconds / 1'000'000,
                                        (delayMicroseconds % 1'000'000) * 1000L};
                    ::nanosleep(&wait, nullptr);
                }
                ::kill(::getpid(), SIGKILL);
            }
        }
    });
    return {};
}

void ClientKiller::Disarm()
{
    if (m_watch.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(m_stop, &one, sizeof one);
        // The thread is joined before the descriptors are closed, so it cannot poll a closed one.
        m_watch.join();
    }
    for (int* descriptor : {&m_inotify, &m_stop}) {
        if (*descriptor >= 0) {
            ::close(*descriptor);
            *descriptor = -1;
        }
    }
    if (!m_handOnFile.empty()) {
        (void)engine::RemoveAll(m_handOnFile.string());
        m_handOnFile.clear();
    }
    m_line = 0;
    m_target.clear();
}

} // namespace solvane::playtest
