#!/usr/bin/env bash
# Runs a test program on a virtual X server of its own with a window manager (Xvfb and openbox),
# for the tests that need what only a real window manager does: frame a window some time after
# it is shown. The server takes the first free display, so several runs go side by side; the
# window manager reads no one's settings but its defaults. Each start is awaited on the signal it
# gives when it is ready, within a bound, and both end with the test. The screen is 1600x1000
# unless --screen names another size.
#   run-with-window-manager.sh [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]
# Exit code: the program's; 77 (a skip that CTest reports) when Xvfb or openbox is missing; 1
# when either does not start.
set -euo pipefail

readonly start_seconds=20
screen=1600x1000
if [[ ${1:-} == --screen ]]; then
    if [[ ! ${2:-} =~ ^[0-9]+x[0-9]+$ ]]; then
        echo "FAILED: --screen takes WIDTHxHEIGHT, as 1024x700" >&2
        exit 1
    fi
    screen=$2
    shift 2
fi
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed; scripts/install-deps.sh test installs it" >&2
        exit 77
    fi
done

work=$(mktemp -d /tmp/orvanta-wm-XXXXXX)
server=""
wm=""
program=""
cleanup() {
    [[ -n $program ]] && kill "$program" 2>/dev/null
    [[ -n $wm ]] && kill "$wm" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Xvfb writes its display's number into this pipe once clients can connect.
mkfifo "$work/display" "$work/wm"
exec 3<>"$work/display" 4<>"$work/wm"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
# await FD NAME: reads the line a started server writes on FD when it is ready into `ready`;
# fails with the server's log (NAME.log, NAME in lower case) when none comes within the bound.
await() {
    if ! read -r -t "$start_seconds" ready <&"$1"; then
        echo "FAILED: $2 did not start within $start_seconds s:" >&2
        cat "$work/${2,,}.log" >&2
        exit 1
    fi
}
await 3 Xvfb
number=$ready
export DISPLAY=":$number"

mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo up >$work/wm'" >"$work/openbox.log" 2>&1 &
wm=$!
await 4 openbox

# The program meets no message bus: a developer's own session's stays out, and the bus library's
# search for one on the new display would leave behind a buffer that the leak checker reports.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
# In the background, so that a signal to this script ends the program and both servers at once.
QT_QPA_PLATFORM=xcb "$@" &
program=$!
status=0
wait "$program" || status=$?
program=""
exit "$status"
