#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace devserver {

// Hold keeps the answer back until the test changes the faults again (a next fault or
// a clear) or the server stops: a stall that lasts exactly as long as the test needs.
enum class FaultKind : std::uint8_t { Delay, Drop, Refuse, Garble, Hold };

// What a test asked to happen to the next requests of one target: an API call by
// its name ("jq_login") or a served file by its path ("Assets/base", "web/banner.png").
struct Fault {
    FaultKind kind = FaultKind::Delay;
    // Delay: how long before the answer goes out.
    int milliseconds = 0;
    // Refuse: the "Result" of the answer's first row.
    int result = -1;
    // How many requests it hits; 0 hits every one until cleared.
    int times = 1;
};

// Thread-safe table of the faults that are switched on.
class FaultSwitches {
public:
    void Set(const std::string& target, Fault fault);
    void Clear();
    // The fault for this request of target, used up by it.
    std::optional<Fault> Take(const std::string& target);

private:
    std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
};

// Reads "delay", "drop", "refuse", "garble".
engine::Result<FaultKind> ParseFaultKind(const std::string& text);

} // namespace devserver
