#!/bin/sh
# Runs one test program with a data folder of its own, removed afterwards.
home=$(mktemp -d "${TMPDIR:-/tmp}/solvane-test.XXXXXX")
export SOLVANE_HOME="$home"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
"$@"
status=$?
rm -rf "$home"
exit $status
