/*
 * Runs the registered benchmarks, then ends the shared fight client while main still runs, ahead
 * of static destruction.
 */
#include <benchmark/benchmark.h>

#include "bench/FightClient.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    StopFightClient();
    benchmark::Shutdown();
    return 0;
}
