#!/usr/bin/env bash
# Screenshots for a person to check: builds the release program, starts it under a virtual X
# server (1600x1000), saves the window as build/shots/window.png, then starts it a second time and
# saves the already-running box over the window as build/shots/second-start.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh xvfb xauth imagemagick
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

out=build/shots
mkdir -p "$out"
program=build/release/src/app/orvanta
lock=$(mktemp -u /tmp/orvanta-shot-XXXXXX.lock)
display=:97

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xvfb=$!
first=""
second=""
cleanup() {
    [[ -n "$second" ]] && kill "$second" 2>/dev/null || true
    [[ -n "$first" ]] && kill "$first" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$lock"
}
trap cleanup EXIT
sleep 1

export DISPLAY=$display ORVANTA_LOCK_FILE=$lock QT_QPA_PLATFORM=xcb
"$program" &
first=$!
sleep 4
import -display "$display" -window root "$out/window.png"

"$program" &
second=$!
sleep 3
import -display "$display" -window root "$out/second-start.png"
if kill -0 "$second" 2>/dev/null; then
    echo "second start is showing its box (as expected)"
fi
echo "saved: $out/window.png $out/second-start.png"
