#!/usr/bin/env bash
# How long the window stands still while another program holds the clipboard and never answers
# (a program that hangs): builds the release program, starts it under a virtual X server with a
# window manager, lets such a program take the clipboard, then times the window's answer to that,
# to a key, to a right click and a paste in the editor, to the menu key and a paste in the find
# box, and to the paste keys and a middle click (the X selection's owner hangs too) in the name box
# of the Open dialog (tools/frozen-clipboard.py does the timing). Qt waits 5 s for each request
# to the owner.
# Environment: FROZEN_PROGRAM runs a program already built instead of the release one;
# FROZEN_DISPLAY (default :96) picks the X display.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh run xvfb openbox xdotool python3
if [[ -z "${FROZEN_PROGRAM:-}" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" --target orvanta
fi
program=${FROZEN_PROGRAM:-"$root/build/release/src/app/orvanta"}
display=${FROZEN_DISPLAY:-:96}
work=$(mktemp -d /tmp/orvanta-frozen-XXXXXX)

xvfb="" wm="" app=""
cleanup() {
    for p in "$app" "$wm" "$xvfb"; do [[ -n $p ]] && kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display ORVANTA_LOCK_FILE=$work/orvanta.lock QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xvfb=$!
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

# A fresh copy in a folder of its own, so that its settings file is new; English texts.
cp "$program" "$work/orvanta"
printf '[MForm]\nLang=ENU\n' >"$work/orvanta.ini"
(cd "$work" && exec ./orvanta) &
app=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name "Orvanta" 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || { echo "the window did not come up" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Into the editor, below the control panel and the tool bar.
python3 tools/frozen-clipboard.py "$window" 150 300
kill -0 "$app" 2>/dev/null && echo "the program still runs" || echo "the program has ended"
