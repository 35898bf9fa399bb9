#!/bin/bash
# Fails when a source compiles only through the precompiled header: each one is parsed
# on its own (-fsyntax-only), with the asan preset's flags less the header it is given,
# as the dev and release presets compile it. scripts/check-standalone.sh [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${1:-$(nproc)}
if [ ! -f build/asan/compile_commands.json ]; then
    cmake --preset asan >/dev/null
fi
exec python3 - "$root" "$jobs" <<'EOF'
import json
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

root, jobs = sys.argv[1], int(sys.argv[2])
entries = json.load(open(f"{root}/build/asan/compile_commands.json"))


def standalone(command):
    """The command less its precompiled header, its output and its code generation."""
    words = shlex.split(command)
    kept = []
    i = 0
    while i < len(words):
        word = words[i]
        # "-Xclang -include-pch -Xclang FILE" and "-Xclang -include -Xclang FILE".
        if word == "-Xclang" and i + 1 < len(words) and words[i + 1] in ("-include-pch", "-include", "-emit-pch"):
            i += 2 if words[i + 1] == "-emit-pch" else 4
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        # The builds without a precompiled header report unused private fields.
        if word in ("-c", "-Winvalid-pch", "-fpch-instantiate-templates", "-Wno-unused-private-field", "-MD"):
            i += 1
            continue
        if word.startswith("-fsanitize") or word.startswith("-fno-sanitize") or word.startswith("-g"):
            i += 1
            continue
        kept.append(word)
        i += 1
    return kept + ["-fsyntax-only"]


sources = {}
for entry in entries:
    path = entry["file"]
    if not path.startswith(root + "/") or path.startswith(root + "/build/"):
        continue
    if not path.endswith(".cpp"):
        continue
    words = standalone(entry["command"])
    # A source built into two targets with the same flags is parsed once.
    sources[(path, tuple(words))] = (path[len(root) + 1 :], entry["directory"], words)


def check(source):
    name, directory, words = source
    done = subprocess.run(words, cwd=directory, capture_output=True, text=True)
    return name, done.returncode, done.stderr


failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for name, code, errors in pool.map(check, sorted(sources.values(), key=lambda s: s[0])):
        if code != 0:
            failed += 1
            print(f"{name} does not compile without the precompiled header:")
            print(errors, end="")
if failed:
    print(f"{failed} of {len(sources)} sources compile only with the precompiled header")
    sys.exit(1)
print(f"{len(sources)} sources compile on their own")
EOF
