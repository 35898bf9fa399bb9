#!/bin/bash
# Includes point one way: app, tools, devserver -> game -> engine.
# Third-party headers stay inside the engine module (or game/net/lib) that wraps them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
status=0
fail() {
    echo "include direction: $1"
    status=1
}
while IFS= read -r line; do
    fail "$line"
done < <(git grep -nE '#include\s+"(game|app|tools|devserver)/' -- engine || true)
while IFS= read -r line; do
    fail "$line"
done < <(git grep -nE '#include\s+"(app|tools|devserver)/' -- game || true)
# Libraries that only the engine (or the socket library) may name.
wrapped='SDL|GLES|EGL|AL/|ft2build|freetype|btBullet|Bullet|Recast|Detour|curl/|boost/|openssl/|zlib\.h|bzlib\.h|zip\.h|nlohmann/|stb_|yaml-cpp/'
while IFS= read -r line; do
    case "$line" in
    game/net/lib/*) ;;
    *) fail "$line" ;;
    esac
done < <(git grep -nE "#include\s+[<\"]($wrapped)" -- game app || true)
exit $status
