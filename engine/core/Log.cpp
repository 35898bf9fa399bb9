/*
 * Formats log lines and hands them to an optional file, standard error and registered listeners.
 * The state is one process-wide object behind one mutex, created on first use. Trace, Warning,
 * Error and the once-per-place notice all end in Write, which does its output under the lock but
 * calls the listeners after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel level = LogLevel::Trace;
    std::map<int, Log::Listener> listeners;
    int nextListener = 1;
    int errors = 0;
    std::set<std::pair<std::string, int>> notBuilt;
};

// Leaked on purpose: lines may still be written while static objects are destroyed.
LogState& State()
{
    static auto* state = new LogState();
    return *state;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        return "trace";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Trace(std::string_view source, std::string_view message)
{
    Write(LogLevel::Trace, source, message);
}

void Log::Warning(std::string_view source, std::string_view message)
{
    Write(LogLevel::Warning, source, message);
}

void Log::Error(std::string_view source, std::string_view message)
{
    Write(LogLevel::Error, source, message);
}

void Log::Write(LogLevel level, std::string_view source, std::string_view message)
{
    // Listeners are called from a copy made under the lock. The mutex is not recursive, so a
    // listener that logs or removes itself would otherwise deadlock. In return, a listener may
    // still get a line just after another thread removed it.
    std::map<int, Listener> listeners;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (level == LogLevel::Error) {
            ++state.errors;
        }
        if (level < state.level) {
            return;
        }
        const auto line = fmt::format("[{}] {}: {}\n", LevelName(level), source, message);
        if (state.file) {
            std::fputs(line.c_str(), state.file);
            // Flushed per line, so the lines already written survive a crash of the process.
            std::fflush(state.file);
        }
        if (level != LogLevel::Trace) {
            std::fputs(line.c_str(), stderr);
        }
        listeners = state.listeners;
    }
    for (auto& [id, listener] : listeners) {
        listener(level, source, message);
    }
}

void Log::OpenFile(const std::string& path)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
    }
    // If the file cannot be opened, file is null and Write skips it; the other outputs go on.
    state.file = std::fopen(path.c_str(), "a");
}

void Log::SetLevel(LogLevel level)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

int Log::AddListener(Listener listener)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and are not handed out again after a removal. The map is ordered by id, so
    // listeners run in the order they were added.
    const int id = state.nextListener++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

int Log::ErrorCount()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.errors;
}

void LogNotBuilt(const char* function, const char* file, int line)
{
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The file and line pair identifies a place. The lock must end before the warning below,
        // because Write takes the same mutex.
        if (!state.notBuilt.emplace(file, line).second) {
            return;
        }
    }
    Log::Warning("NotBuilt", fmt::format("{} is not built yet ({}:{})", function, file, line));
}

} // namespace engine
