# The grids after a program ran: the window at 1024 x 700 with the whole control panel, then a
# large window with a program typed in, run with Auto Step and paused, so that the memory grid
# shows addresses, labels, the word forms, binary, source lines and counts, the executing rows
# selected, and the register and stack grids.
start_orvanta 1024x700
shot grids-1024x700
stop_orvanta
start_orvanta 1600x1000
w=$(window_id)
xdotool windowactivate --sync "$w" 2>/dev/null || true
# The editor fills the left of the window below the control panel.
xdotool mousemove --window "$w" 200 400 click 1
sleep 0.3
xdotool type --delay 5 --window "$w" "$(printf 'MAIN\tSTART\n\tLAD\tGR1,65\n\tPUSH\t#1234\n\tLD\tGR2,A\n\tADDA\tGR2,B\n\tST\tGR2,C\n\tPOP\tGR3\n\tRET\nA\tDC\t5\nB\tDC\t-7\nC\tDS\t1\n\tEND\n')"
sleep 0.5
shot grids-typed
