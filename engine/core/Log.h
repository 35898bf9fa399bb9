#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : std::uint8_t { Trace, Warning, Error };

// The process log. Lines go to the log file once one is opened, and warnings and
// errors also to standard error. Thread-safe.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view source, std::string_view message)>;

    static void Trace(std::string_view source, std::string_view message);
    static void Warning(std::string_view source, std::string_view message);
    static void Error(std::string_view source, std::string_view message);
    static void Write(LogLevel level, std::string_view source, std::string_view message);

    // Appends to this file from now on; the previous file is closed.
    static void OpenFile(const std::string& path);
    // Lines below this level are dropped. Trace is kept by default.
    static void SetLevel(LogLevel level);
    // Every line also reaches the listener (tests fail on errors through it).
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // How many errors were written since the start of the process.
    static int ErrorCount();
};

// The one kind of placeholder: a member whose behaviour a later part of the game
// brings. Logs once per place and lets the caller go on with a neutral answer.
#define NotBuilt() ::engine::LogNotBuilt(__func__, __FILE__, __LINE__)
void LogNotBuilt(const char* function, const char* file, int line);

} // namespace engine
