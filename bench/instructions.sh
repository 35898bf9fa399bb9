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
#   bench/instructions.sh --read DIR the figures of dumps already made (for its test)
set -euo pipefail

# Each dump file says which benchmark run it holds ("Client Request: UiIdle 37") and
# what it collected ("totals: N", the whole dump; its "summary:" line can hold less when
# a benchmark runs more than once); later runs of a benchmark replace earlier ones. A
# dump without a whole count of instructions fails the script rather than print a
# figure that means nothing.
read_dumps() {
    local folder=$1
    local dumps
    dumps=$(ls -v "$folder"/*.out.* 2>/dev/null || true)
    if [ -z "$dumps" ]; then
        echo "instructions.sh: no callgrind dumps in $folder" >&2
        return 1
    fi
    # shellcheck disable=SC2086
    awk '
        function fail(file, message) {
            printf "instructions.sh: %s: %s\n", file, message > "/dev/stderr"
            failed = 1
            exit 1
        }
        FNR == 1 && name != "" {
            fail(dump, "a dump of " name " without its totals line")
        }
        /^desc: Trigger: Client Request: / {
            dump = FILENAME
            name = $5
            iterations = $6
            if (iterations !~ /^[0-9]+$/ || iterations + 0 == 0) {
                fail(dump, "no whole iteration count for " name ": \"" iterations "\"")
            }
        }
        /^totals: / && name != "" {
            if (NF != 2 || $2 !~ /^[0-9]+$/) {
                fail(dump, "the totals of " name " are not one whole count: \"" $0 "\"")
            }
            total[name] = $2
            runs[name] = iterations
            name = ""
        }
        END {
            if (failed) {
                exit 1
            }
            if (name != "") {
                fail(dump, "a dump of " name " without its totals line")
            }
            split("UiIdle UiRebuild Fight/100 Fight/400", order, " ")
            for (i = 1; i <= 4; ++i) {
                key = order[i]
                if (key in total) {
                    printf "%s %.0f\n", key, int(total[key] / runs[key])
                } else {
                    printf "%s missing\n", key
                    missing = 1
                }
            }
            exit missing
        }
    ' $dumps
}

if [ "${1:-}" = --read ]; then
    read_dumps "$2"
    exit
fi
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
read_dumps "$work"
