#!/usr/bin/env bash
# Screenshots for a person to check. Builds the release program, starts a virtual X server and runs
# each named scenario of tools/shots/ (all of them when none is named); the pictures land in
# build/shots/. A scenario is a bash file that uses the helpers below:
#   settings TEXT         the next start finds TEXT in its settings file (orvanta.ini beside it)
#   start_orvanta [WxH]   starts a fresh copy of the program in a folder of its own (so its settings
#                         file is new: nothing of a developer's settings or of an earlier start leaks
#                         in) and waits for its window; the size is optional
#   start_in LANG [WxH [EXTRA]]  starts it with its settings in LANG (ja or en), then the settings
#                         lines EXTRA
#   shot NAME             saves the whole screen as build/shots/NAME.png
#   keys KEY...           sends keys to the program's window with xdotool (e.g. F4 ctrl+o)
#   open_menu_item N KEY  opens the menu N to the right of the first and chooses its item KEY
#   type_program TEXT     replaces the editor's text by TEXT, typed line by line
#   desktop_language L    the desktop's language (ja or en) for the next start
#   screen WxH            the screen of the next starts, 1600x1000 unless a scenario names
#                         another (a new X server and window manager: the program is ended first);
#                         each scenario begins on 1600x1000
#   $count_down           a short counting loop to assemble, step and roll back
#   stop_orvanta          ends the program
# Environment: SHOT_DISPLAY (default :97) picks the X display, so several runs can go side by side;
# SHOT_PROGRAM names a program to run instead of building the release one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh run xvfb xauth imagemagick xdotool openbox x11-utils xclip
# SHOT_PROGRAM runs a program already built (a developer's debug build) instead of the release one.
if [[ -z "${SHOT_PROGRAM:-}" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)"
fi

out="$root/build/shots"
mkdir -p "$out"
program=${SHOT_PROGRAM:-"$root/build/release/src/app/orvanta"}
display=${SHOT_DISPLAY:-:97}
work=$(mktemp -d /tmp/orvanta-shot-XXXXXX)
lock="$work/orvanta.lock"

readonly default_screen=1600x1000
screen_size=""
xvfb=""
wm=""
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    if [[ -n $wm ]]; then kill "$wm" 2>/dev/null || true; fi
    if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display ORVANTA_LOCK_FILE=$lock QT_QPA_PLATFORM=xcb
# A virtual X server with a screen of WxH and a window manager on it (frames, stacking of windows
# kept on top, and the focus a dialog takes), in place of those running.
start_screen() {
    if [[ -n $xvfb ]]; then
        kill "$wm" "$xvfb" 2>/dev/null || true
        wait "$wm" "$xvfb" 2>/dev/null || true
    fi
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp &
    xvfb=$!
    sleep 1
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
    screen_size=$1
}
start_screen "$default_screen"

# Each start runs a copy of the program in a folder of its own: its settings file (beside the
# program) and sample folder stay there. run_dir is the folder of the latest start.
run_dir=""
next_settings=""
new_run_dir() {
    run_dir=$(mktemp -d "$work/run-XXXXXX")
    cp "$program" "$run_dir/orvanta"
    [[ -d "$root/SRC" ]] && cp -r "$root/SRC" "$run_dir/"
    [[ -d "$root/Help_html" ]] && cp -r "$root/Help_html" "$run_dir/"
    if [[ -n "$next_settings" ]]; then
        printf '%s' "$next_settings" >"$run_dir/orvanta.ini"
        next_settings=""
    fi
}
settings() { next_settings=$1; }

# The desktop's language for the next start: ja (Japanese) or en (English).
desktop_language() {
    if [[ $1 == ja ]]; then export LC_ALL=ja_JP.UTF-8; else export LC_ALL=C.UTF-8; fi
}

# A short loop that counts GR1 down from 3: a run to step through, pause and roll back.
count_down=$'MAIN\tSTART\n\tLAD\tGR1,3\n\tLAD\tGR2,1\nL\tSUBA\tGR1,GR2\n\tJNZ\tL\n\tRET\n\tEND'

window_id() { xdotool search --onlyvisible --name "Orvanta" 2>/dev/null | head -1; }

start_orvanta() {
    new_run_dir
    (cd "$run_dir" && exec ./orvanta) &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -n "$(window_id)" ]] && break
        sleep 0.2
    done
    sleep 1
    if [[ $# -ge 1 ]]; then
        xdotool windowsize "$(window_id)" "${1%x*}" "${1#*x}"
        sleep 0.5
    fi
}
# Starts the program with its settings in the language LANG (ja or en) followed by the settings
# lines EXTRA, its window at SIZE (where none is given, as the window opens on the screen).
start_in() { # LANG [SIZE [EXTRA]]
    local code=ENU
    [[ $1 == ja ]] && code=JPN
    settings "[MForm]"$'\n'"Lang=$code"$'\n'"${3:-}"
    start_orvanta ${2:+"$2"}
}
stop_orvanta() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    pids=()
    sleep 0.5
}
screen() {
    [[ $1 == "$screen_size" ]] && return
    stop_orvanta
    start_screen "$1"
}
shot() {
    import -display "$display" -window root "$out/$1.png"
    echo "saved: $out/$1.png"
}
keys() {
    local w
    w=$(window_id)
    xdotool windowactivate --sync "$w" 2>/dev/null || true
    xdotool key --window "$w" "$@"
    sleep 0.5
}

# Keys to the focused window, as a menu's accelerators need them (xdotool's --window sends
# events that a menu bar ignores): the window takes the focus first, and keys come 150 ms apart.
menu_keys() {
    xdotool windowfocus --sync "$(window_id)" 2>/dev/null || true
    sleep 0.3
    xdotool key --delay 150 "$@"
}

# Keys to whatever window has the keyboard now (a box or a window of the run), 80 ms apart.
focused_keys() {
    xdotool key --delay 80 "$@"
    sleep 1
}

# A menu of the menu bar opened with the mouse on the first one, then the arrow keys (the bar's
# titles move with the language), and its item chosen by its underlined letter.
open_menu_item() { # menus to the right of the first, item key
    local w
    w=$(window_id)
    xdotool windowactivate --sync "$w" 2>/dev/null || true
    xdotool mousemove --window "$w" 30 10 click 1
    sleep 0.5
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    xdotool key "$2"
    sleep 1
}

type_program() {
    local w
    w=$(window_id)
    # Into the editor, below the control panel and the tool bar.
    xdotool mousemove --window "$w" 150 300 click 1
    xdotool key --window "$w" ctrl+a BackSpace
    local line first=1
    while IFS= read -r line; do
        [[ $first == 1 ]] || xdotool key --window "$w" Return
        first=0
        xdotool type --window "$w" --delay 20 "$line"
    done <<<"$1"
    sleep 0.5
}

scenarios=("$@")
if [[ ${#scenarios[@]} -eq 0 ]]; then
    for f in tools/shots/*.sh; do scenarios+=("$(basename "$f" .sh)"); done
fi
for s in "${scenarios[@]}"; do
    echo "scenario: $s"
    # shellcheck source=/dev/null
    source "tools/shots/$s.sh"
    stop_orvanta
    screen "$default_screen"
done
