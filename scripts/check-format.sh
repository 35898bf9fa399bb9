#!/bin/bash
# Fails when a source differs from what clang-format makes of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=$(git ls-files '*.cpp' '*.h')
if [ -z "$files" ]; then
    exit 0
fi
# shellcheck disable=SC2086
clang-format-19 --dry-run --Werror $files
