#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace devserver {

// Hold keeps the answer back until the test changes the faults again (a next fault or
// a clear) or the server stops: a stall that lasts exactly as long as the test needs.
// Lie answers in full but with one thing wrong in it, chosen by the fault's seed; Cut
// closes the connection part way through the answer. Flood sends the answer and then
// blanks without end; Drip sends its head, then its body one byte every ms milliseconds
// (3 s unless set). Swell answers with one table of the reply grown to a number of rows
// by repeating its own, as a server whose list has run away would.
enum class FaultKind : std::uint8_t { Delay, Drop, Refuse, Garble, Hold, Lie, Cut, Flood, Drip, Swell };

// What a test asked to happen to the next requests of one target: an API call by
// its name ("jq_login") or a served file by its path ("Assets/base", "web/banner.png").
struct Fault {
    FaultKind kind = FaultKind::Delay;
    // Delay: how long before the answer goes out; Drip: the pause before each byte.
    int milliseconds = 0;
    // Refuse: the "Result" of the answer's first row.
    int result = -1;
    // How many requests it hits; 0 hits every one until cleared.
    int times = 1;
    // Lie and Cut: what to tell wrong and where to cut; Swell: the table to grow.
    int seed = 0;
    // How many requests of the target go by untouched before the fault hits.
    int skip = 0;
    // Swell: the rows the longest table holds.
    int rows = 0;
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

// Reads "delay", "drop", "refuse", "garble", "hold", "lie", "cut", "flood", "drip",
// "swell".
engine::Result<FaultKind> ParseFaultKind(const std::string& text);

// The lies a reply can tell.
enum class Lie : std::uint8_t { DropKey, EmptyTable, NumberOutOfRange };

// The reply (JSON, its values in Base64) with one lie in it: seed picks the kind of lie
// and where it goes. A reply with nothing to lie about comes back as it was.
std::string TellLie(const std::string& reply, int seed);
// The kind of lie TellLie tells for the seed, where the reply has room for it.
Lie LieOfSeed(int seed);
// The reply with its table "table<table>" grown to rows rows, its own rows repeated
// in order; a reply without rows in that table comes back as it was.
std::string SwellTable(const std::string& reply, int table, int rows);
// How many bytes of an answer of that length go out before the cut: at least one,
// never all.
std::size_t CutPoint(std::size_t length, int seed);

} // namespace devserver
