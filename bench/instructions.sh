#!/bin/bash
# Prints the instructions of one timed iteration of UiIdle, UiRebuild, Fight/100 and
# Fight/400, counted by callgrind, one line each: "UiIdle 480000".
#
# Only the timed loop counts: the benchmarks switch the instrumentation on around their
# loop, callgrind collects only inside the function that holds one iteration's work,
# and each benchmark run writes its total with its iteration count. The figure is that
# total divided by the iterations of the last run of each benchmark.
#
#   bench/instructions.sh            release build (the default)
#   bench/instructions.sh dev        another preset
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
if ! command -v valgrind >/dev/null; then
    echo "instructions.sh: valgrind is needed (apt-get install valgrind)" >&2
    exit 1
fi
"$root/scripts/build.sh" "$preset" solvane-bench solvane_package solvane-devserver >&2
bench="$root/build/$preset/bin/solvane-bench"
work=$(mktemp -d "${TMPDIR:-/tmp}/solvane-instructions.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One callgrind run over the benchmarks that match `filter`.
count() {
    local filter=$1
    local name=$2
    local seconds=$3
    SOLVANE_PACKAGE="${SOLVANE_PACKAGE:-$root/build/$preset/package}" \
        "$root/tests/support/isolated.sh" \
        valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
        --toggle-collect='*CountedUiIdleFrame*' --toggle-collect='*CountedUiRebuild*' \
        --toggle-collect='*CountedFightFrame*' \
        --callgrind-out-file="$work/$name.out" \
        "$bench" --benchmark_filter="$filter" --benchmark_min_time="$seconds" >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log" >&2
        exit 1
    }
    # A benchmark that could not run says why in its line (and has no count below).
    grep 'ERROR OCCURRED' "$work/$name.log" >&2 || true
}

count '^Ui(Idle|Rebuild)$' ui 0.2
# Fight frames differ from one to the next (paths found, blows struck): the count is
# the mean of as many as fill 20 s under valgrind, some tens of frames.
count '^Fight/(100|400)$' fight 20

# Each dump file says which benchmark run it holds ("Client Request: UiIdle 37") and
# what it collected ("totals: N"); later runs of a benchmark replace earlier ones.
awk '
    /^desc: Trigger: Client Request: / {
        name = $5
        iterations = $6
    }
    /^(totals|summary): / && name != "" {
        total[name] = $2
        runs[name] = iterations
        name = ""
    }
    END {
        split("UiIdle UiRebuild Fight/100 Fight/400", order, " ")
        for (i = 1; i <= 4; ++i) {
            key = order[i]
            if (key in total && runs[key] > 0) {
                printf "%s %d\n", key, total[key] / runs[key]
            } else {
                printf "%s missing\n", key
                missing = 1
            }
        }
        exit missing
    }
' $(ls -v "$work"/*.out.* 2>/dev/null)
