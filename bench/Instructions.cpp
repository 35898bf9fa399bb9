/*
 * Brackets a benchmark's timed loop with callgrind requests, so that the setup before it stays out
 * of the counts. Built without the valgrind header, the counting functions do nothing and
 * UnderValgrind answers false.
 */
#include "bench/Instructions.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SOLVANE_HAS_CALLGRIND 1
#endif

void StartCounting()
{
#ifdef SOLVANE_HAS_CALLGRIND
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

void StopCounting(const std::string& name, std::int64_t iterations)
{
#ifdef SOLVANE_HAS_CALLGRIND
    const std::string label = name + " " + std::to_string(iterations);
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)name;
    (void)iterations;
#endif
}

bool UnderValgrind()
{
#ifdef SOLVANE_HAS_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}
