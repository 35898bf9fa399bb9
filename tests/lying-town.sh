#!/bin/sh
# Plays a way after the town (a stage, a sweep, the better gear offer, a mode's entry)
# once for every call and seed below, with one reply of that call lying (a key dropped,
# a table emptied, a number out of range) or cut part way, then taps about: every case
# must end in a box that takes a tap or go on, with no crash, hang or logged error, and
# the call must have been asked for.
#   [KINDS="lie cut"] tests/lying-town.sh [SEEDS] [CALL[@WAY]...]   (from the project root,
#   after a dev build); SEEDS is a count (seeds 0 to SEEDS-1) or a list ("2,5"). A lie's
#   seed picks its kind in turn: 0 drops a key, 1 empties a table, 2 sets a number out
#   of range, 3 drops a key again, and so on.
# The fault is switched on just before the step that makes the call; the way stops
# after that step, since what comes next depends on the lie.
set -u
case "${1:-2}" in
*,*) seeds=$(echo "$1" | tr ',' ' ') ;;
*) seeds=$(seq 0 $((${1:-2} - 1))) ;;
esac
[ $# -gt 0 ] && shift
calls=${*:-"jq_stage_start@stage jq_stage_result@stage jq_stage_result_item@stage
jq_stage_result_item_commit@stage jq_mission_update@stage jq_commit_update_mission@stage
jq_begin_update@stage jq_stage_start@sweep jq_stage_result@sweep jq_item_sell@sweep
jq_item_equip@gear jq_mission_getreward@attend jq_pve_stage_start@daily
jq_guild_load_territoryinfo@hunt jq_stage_start@hunt"}
work=$(mktemp -d /tmp/lying-town.XXXXXX)
cp tests/journeys/*.steps tests/journeys/*.json "$work/"
# Its own copy of the programs, so that a build meanwhile cannot pull them from under a
# restart.
mkdir "$work/bin"
cp build/dev/bin/solvane-playtest build/dev/bin/solvane-devserver "$work/bin/"
cp build/dev/deployment.json "$work/"

# The way's steps up to the mark, the fault, and the one step at the mark.
mark=""
fault=""
done=0
step() {
    [ "$done" -eq 0 ] && printf '%s\n' "$*"
    return 0
}
at() {
    [ "$done" -ne 0 ] && return 0
    here=$1
    shift
    if [ "$here" = "$mark" ]; then
        printf '%s\n' "$fault"
        done=1
        printf '%s\n' "$*"
        return 0
    fi
    printf '%s\n' "$*"
}

town() {
    step "server account $1"
    step "include enter-town.steps"
}

# Stage 1-2 by auto play, back to the town.
way_stage() {
    town play-account.json
    step "include prepare-1-2.steps"
    at explore 'tap "Explore"'
    step "wait scene stage_plains within 60"
    step 'wait text "Lv.5" within 20'
    step "tap #Play/Root/GameUIs/in_game_panel/AutoPlay/Off"
    step 'wait text "PERFECT" within 150'
    step "wait 3"
    at totown 'tap "To town"'
    step "include back-in-town.steps"
}

# Five sweeps of stage 1-2 with auto-sell on.
way_sweep() {
    town sweep-account.json
    step "include prepare-1-2.steps"
    step 'wait text "x 5" within 10'
    step "tap #Stage/Root/Prepare/Frame/Sweep/Many"
    step "wait 1"
    step "tap #Stage/Popups/popup_set_autosell/Window/Grade"
    step "wait 1"
    step 'tap "Rare and below"'
    step "wait 0.5"
    at sweep "tap #Stage/Popups/popup_set_autosell/Window/OK"
    step 'wait text "Run 5" within 10'
}

# A clear whose drops beat the worn gear, and the offer's Equip back in the town.
way_gear() {
    town items-account.json
    step "include prepare-1-2.steps"
    step "seed 7"
    step 'tap "Explore"'
    step "wait scene stage_plains within 60"
    step 'wait text "3231/3231" within 20'
    step "tap #Play/Root/GameUIs/in_game_panel/AutoPlay/Off"
    step 'wait text "PERFECT" within 150'
    step "wait 3"
    step 'tap "To town"'
    step "wait scene ui_castle_town01 within 60"
    step 'wait text "Better gear" within 20'
    step "wait 5"
    at equip 'tap "Equip"'
}

# The attendance calendar: closing it collects the day's reward.
way_attend() {
    step "server account items-account.json"
    step "wait scene ui_scene_login within 60"
    step 'wait text "Continue"'
    step 'tap "Continue"'
    step 'wait text "Play as guest"'
    step 'tap "Play as guest"'
    step "wait scene ui_castle_town01 within 60"
    step 'wait text "News" within 20'
    step "wait room game map 0 members 1 within 20"
    step "wait 3"
    step "tap #Town/Root/Popups/popup_ad_screen/Close"
    step "wait 1"
    step 'tap "Cancel" if text "Go there now?"'
    at close "tap #Town/Root/Popups/popup_attend/Window/Close"
}

# The day dungeon's entry with a day key.
way_daily() {
    town modes-account.json
    step 'tap "Daily"'
    step 'wait text "Daily dungeon" within 10'
    step "wait 1"
    step "tap #Town/Root/Popups/popup_inapp_webview/Close"
    step "wait 0.5"
    step 'tap "Easy"'
    step 'wait text "x2~4" within 5'
    at enter "tap #Town/Root/day_dungeon_prepare_popup/Info/Enter"
}

# The subjugation field: its window and its entry.
way_hunt() {
    town modes-account.json
    at open 'tap "Hunting field"'
    step 'wait text "Hunting field: Coast Caves" within 10'
    step "wait 1"
    step "tap #Town/Root/Popups/popup_inapp_webview/Close"
    step "wait 0.5"
    at start "tap #Town/Root/subjugate_prepare_popup/Info/Start"
}

# Where on its way each call is made.
mark_of() {
    case "$1" in
    jq_stage_start@stage) echo explore ;;
    *@stage) echo totown ;;
    *@sweep) echo sweep ;;
    *@gear) echo equip ;;
    *@attend) echo close ;;
    *@daily) echo enter ;;
    jq_guild_load_territoryinfo@hunt) echo open ;;
    *@hunt) echo start ;;
    esac
}

failed=0
for entry in $calls; do
    call=${entry%@*}
    way=${entry#*@}
    for kind in ${KINDS:-lie cut}; do
        for seed in $seeds; do
            name="$call-$way-$kind-$seed"
            mark=$(mark_of "$entry")
            fault="server fault $call $kind seed=$seed"
            done=0
            {
                "way_$way"
                printf '%s\n' "wait 15" "expect call $call" "shot $name" "monkey $seed 30"
            } >"$work/$name.journey"
            if SOLVANE_PACKAGE=build/dev/package timeout 600 "$work/bin/solvane-playtest" \
                "$work/$name.journey" --shots "$work/shots" >"$work/$name.log" 2>&1; then
                echo "pass $name"
            else
                echo "FAIL $name: $(grep -m1 "$name.journey:" "$work/$name.log")"
                failed=$((failed + 1))
            fi
        done
    done
done
echo "$failed failed; logs and pictures in $work"
[ "$failed" -eq 0 ]
