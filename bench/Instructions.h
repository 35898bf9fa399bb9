#pragma once

#include <cstdint>
#include <string>

// Instruction counts of the timed loops alone, for bench/instructions.sh. Under
// callgrind, the loop between StartCounting and StopCounting is instrumented and the
// script collects only inside the functions it names; StopCounting writes what was
// collected as a dump of its own, labelled with the benchmark's name and its number of
// iterations. Outside callgrind both do nothing.
void StartCounting();
void StopCounting(const std::string& name, std::int64_t iterations);
// Whether the program runs under valgrind, where every instruction costs many: the
// fight benchmarks then play their road into the stage without drawing it.
bool UnderValgrind();
