#!/bin/sh
# Plays the way from the login screen into the town once for every call and seed below,
# with one reply of that call lying (a key dropped, a table emptied, a number out of
# range) or cut part way, then taps about: every case must end in a box that takes a
# tap or in the town, with no crash, hang or logged error.
#   tests/lying-server.sh [SEEDS] [CALLS...]   (from the project root, after a dev build)
set -u
seeds=${1:-3}
[ $# -gt 0 ] && shift
calls=${*:-"jq_login jq_load_nick jq_load_acc jq_load_data jq_load_costume jq_server_list jq_check_app_version"}
work=$(mktemp -d /tmp/lying-server.XXXXXX)
cp tests/journeys/town-account.json "$work/"
# Its own copy of the programs, so that a build meanwhile cannot pull them from under a
# restart.
mkdir "$work/bin"
cp build/dev/bin/solvane-playtest build/dev/bin/solvane-devserver "$work/bin/"
cp build/dev/deployment.json "$work/"
failed=0
for call in $calls; do
    for kind in lie cut; do
        seed=0
        while [ "$seed" -lt "$seeds" ]; do
            name="$call-$kind-$seed"
            cat >"$work/$name.journey" <<JOURNEY
server account town-account.json
server fault $call $kind seed=$seed
wait scene ui_scene_login within 60
wait text "Continue" within 20
tap "Continue"
wait text "Play as guest"
tap "Play as guest"
wait 25
shot $name
monkey $seed 60
JOURNEY
            if SOLVANE_PACKAGE=build/dev/package timeout 300 "$work/bin/solvane-playtest" \
                "$work/$name.journey" --shots "$work/shots" >"$work/$name.log" 2>&1; then
                echo "pass $name"
            else
                echo "FAIL $name: $(grep -m1 "$name.journey:" "$work/$name.log")"
                failed=$((failed + 1))
            fi
            seed=$((seed + 1))
        done
    done
done
echo "$failed failed; logs and pictures in $work"
[ "$failed" -eq 0 ]
