# The grids as a learner sees them: the window at 1024 x 700 with the whole control panel; then a
# large window with a program typed in and assembled (F4): the memory grid with addresses,
# labels, the word forms, binary, source lines and counts, the register grid and the stack area
# opened; then Auto Step (F5) paused by One Step (F6), the executing rows selected.
type_lines() {
    local w=$1
    shift
    for line in "$@"; do
        xdotool type --delay 5 --window "$w" "$line"
        xdotool key --window "$w" Return
    done
}
start_orvanta 1024x700
shot grids-1024x700
stop_orvanta
start_orvanta 1600x1000
w=$(window_id)
xdotool windowactivate --sync "$w" 2>/dev/null || true
xdotool mousemove --window "$w" 200 500 click 1
sleep 0.3
xdotool key --window "$w" ctrl+a Delete
type_lines "$w" "MAIN	START" "	LAD	GR1,65" "	PUSH	#1234" "LOOP	LD	GR2,A" "	ADDA	GR2,B" \
    "	ST	GR2,C" "	POP	GR3" "	RET" "A	DC	5" "B	DC	-7" "C	DS	1" "	END"
sleep 0.3
keys F4
sleep 1
# The stack area opens with its button (the control panel's place in a window at the origin).
xdotool mousemove --window "$w" 834 76 click 1
sleep 0.5
shot grids-assembled
keys F5
sleep 1.6
keys F6
sleep 0.5
shot grids-paused
