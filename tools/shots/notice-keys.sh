# The end notice answered from the keyboard, as a learner does: a fast run (Ctrl+F5) and an auto
# step run (F5) to their end, then Enter, Space or Esc at the notice. Each shot after a key shows
# the notice gone, the program as typed, and an x typed next standing in the editor (the
# keyboard is back there); the x is taken out again before the next run. Last, a right click in
# the memory grid's first column sets a breakpoint ("BkP"), and a second one removes it.
short=$'MAIN\tSTART\n\tLAD\tGR1,1\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
start_in en 1024x700
type_program "$short"
for key in Return space Escape; do
    menu_keys ctrl+F5
    sleep 1
    shot "notice-keys-fast-$key-up"
    focused_keys "$key" x
    shot "notice-keys-fast-$key-closed"
    focused_keys BackSpace
done
menu_keys F5
sleep 4 # three clocks at the default speed
shot "notice-keys-autostep-up"
focused_keys Return x
shot "notice-keys-autostep-closed"
# Row #0003 of the memory grid, in its first column, where the window's layout puts it.
xdotool mousemove --window "$(window_id)" 517 510 click 3
sleep 0.5
shot "notice-keys-breakpoint-set"
xdotool click 3
sleep 0.5
shot "notice-keys-breakpoint-removed"
stop_orvanta
