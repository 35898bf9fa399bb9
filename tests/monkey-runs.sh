#!/bin/bash
# Long monkey runs by hand: for every place and seed below, enters that place and sends
# COUNT random taps and keys (seed S plays monkey lines S*100, S*100+1 and so on). A run fails on a crash, a sanitizer report, a logged error
# or a screen that no touch reaches 30 s after the last input. JOBS runs (2 unless set)
# play at a time.
#   tests/monkey-runs.sh [BUILD] [COUNT] [PLACES] [SEEDS...]   (from the project root)
# BUILD is a build folder (build/asan for the sanitizers, build/dev by default); PLACES
# is a comma list of town, stages (the stage select) and stage (inside stage 1-2).
set -u
build=${1:-build/dev}
count=${2:-2000}
places=${3:-town,stages,stage}
[ $# -gt 3 ] && shift 3 || set --
seeds=${*:-"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"}
work=$(mktemp -d /tmp/monkey-runs.XXXXXX)
cp tests/journeys/*.steps tests/journeys/town-account.json tests/journeys/play-account.json "$work/"
# Its own copy of the programs and package, so that a build meanwhile cannot pull them
# from under a run.
mkdir "$work/bin"
cp "$build/bin/solvane-playtest" "$build/bin/solvane-devserver" "$work/bin/"
cp "$build/deployment.json" "$work/"
cp -r "$build/package" "$work/package"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

write_journey() {
    place=$1
    seed=$2
    file="$work/$place-$seed.journey"
    case $place in
    town)
        printf 'server account town-account.json\ninclude enter-town.steps\n' >"$file"
        ;;
    stages)
        printf 'server account town-account.json\ninclude enter-town.steps\n' >"$file"
        printf 'tap "Stages"\nwait scene ui_scene_stage within 60\nwait 2\n' >>"$file"
        ;;
    stage)
        printf 'server account play-account.json\ninclude enter-town.steps\n' >"$file"
        printf 'include stage-1-2.steps\nwait 2\n' >>"$file"
        ;;
    *)
        echo "unknown place $place" >&2
        return 1
        ;;
    esac
    printf 'shot %s-%s-start\n' "$place" "$seed" >>"$file"
    # In lines of 100, each with its own check for a way out: a tap on the quit box's
    # Quit ends a line and starts the game again, and the next line goes on from there.
    part=0
    while [ $((part * 100)) -lt "$count" ]; do
        left=$((count - part * 100))
        printf 'monkey %s %s\n' $((seed * 100 + part)) $((left < 100 ? left : 100)) >>"$file"
        part=$((part + 1))
    done
    printf 'wait 5\nshot %s-%s-end\n' "$place" "$seed" >>"$file"
}

run_one() {
    name=$1
    start=$(date +%s)
    if SOLVANE_PACKAGE="$work/package" timeout 3000 "$work/bin/solvane-playtest" \
        "$work/$name.journey" --shots "$work/shots" >"$work/$name.log" 2>&1; then
        echo "pass $name ($(($(date +%s) - start)) s, quit $(grep -c 'the client quit' "$work/$name.log") times)"
    else
        echo "FAIL $name ($(($(date +%s) - start)) s): $(grep -m1 -e "$name.journey:" -e "ERROR" \
            -e "Sanitizer" "$work/$name.log")"
        touch "$work/$name.failed"
    fi
}

echo "logs and pictures in $work"
running=0
for seed in $seeds; do
    for place in $(echo "$places" | tr ',' ' '); do
        write_journey "$place" "$seed" || exit 2
        run_one "$place-$seed" &
        running=$((running + 1))
        if [ "$running" -ge "${JOBS:-2}" ]; then
            wait -n
            running=$((running - 1))
        fi
    done
done
wait
failed=$(find "$work" -name '*.failed' | wc -l)
echo "$failed failed; logs and pictures in $work"
[ "$failed" -eq 0 ]
