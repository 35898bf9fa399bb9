#!/bin/bash
# Checks how bench/instructions.sh reads callgrind dumps, on small made-up ones: the
# figure comes from a dump's totals, the last run of a benchmark counts, and a dump it
# cannot read whole fails the script instead of printing a figure.
set -euo pipefail
script="$(cd "$(dirname "$0")" && pwd)/instructions.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/solvane-instructions-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# dump FOLDER NUMBER "NAME ITERATIONS" SUMMARY TOTALS
dump() {
    mkdir -p "$1"
    {
        echo "version: 1"
        echo "desc: Trigger: Client Request: $3"
        echo "events: Ir"
        echo "summary: $4"
        echo "fn=CountedFightFrame"
        echo "16 $5"
        if [ -n "$5" ]; then
            echo "totals: $5"
        fi
    } >"$1/run.out.$2"
}

fail() {
    echo "instructions-test.sh: $*" >&2
    exit 1
}

# Fight/400 ran twice: the second run's summary holds only part of what it counted.
good="$work/good"
dump "$good" 1 "UiIdle 100" 400000 400000
dump "$good" 2 "UiRebuild 10" 230000000 230000000
dump "$good" 3 "Fight/100 30" 300000000 300000000
dump "$good" 4 "Fight/400 1" 34000000 34000000
dump "$good" 5 "Fight/400 30" 351000000 1011000000
expected=$'UiIdle 4000\nUiRebuild 23000000\nFight/100 10000000\nFight/400 33700000'
actual=$("$script" --read "$good") || fail "whole dumps were refused"
[ "$actual" = "$expected" ] || fail "read"$'\n'"$actual"$'\n'"for"$'\n'"$expected"

# Each of these must fail, naming the dump.
cp -r "$good" "$work/fraction"
dump "$work/fraction" 5 "Fight/400 30" 351000000 "1011000000.5"
cp -r "$good" "$work/cut"
dump "$work/cut" 5 "Fight/400 30" 351000000 ""
cp -r "$good" "$work/no-iterations"
dump "$work/no-iterations" 5 "Fight/400 x" 351000000 1011000000
mkdir -p "$work/empty"
for broken in fraction cut no-iterations empty; do
    if output=$("$script" --read "$work/$broken" 2>&1); then
        fail "$broken dumps gave figures:"$'\n'"$output"
    fi
    case "$output" in
    *instructions.sh:*) ;;
    *) fail "$broken dumps failed without saying why: $output" ;;
    esac
done
echo "instructions.sh reads its dumps as it should"
