#!/bin/bash
# Configures and builds one preset: scripts/build.sh <preset> [targets...]
# Builds of one tree wait for each other, so several shells can share it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
shift
cd "$root"
mkdir -p build
exec 9>"build/.lock-$preset"
flock 9
if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
fi
if [ $# -gt 0 ]; then
    cmake --build "build/$preset" --target "$@"
else
    cmake --build "build/$preset"
fi
