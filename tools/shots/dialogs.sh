# The debugging tools of a paused run, in English and in Japanese: the effective-address window
# beside the window with an indexed load next, the rewrite-memory dialog after a write, and the
# rewrite-registers dialog; at 1024x700 and at a large size.
indexed_load=(
    "MAIN	START" "	LAD	GR2,5" "	LD	GR1,DATA,GR2" "	RET" "PAD	DS	10" "DATA	DS	5"
    "	DC	#0041" "	END")

# The dialog that has the keyboard, and a click into it at (x, y) of its client area.
dialog_id() { xdotool getactivewindow; }
click_in_dialog() {
    xdotool mousemove --window "$(dialog_id)" "$1" "$2" click 1
    sleep 0.2
}

for lang in en ja; do
    if [[ $lang == ja ]]; then export LC_ALL=ja_JP.UTF-8; else export LC_ALL=C.UTF-8; fi
    for size in 1024x700 1600x1000; do
        # The rewrite items shown, the slowest clock (no tick comes between the keys).
        settings $'[MenuItem]\nReWriteMryValMenuItem=1\nReWriteRegValMenuItem=1\n[SpeedTrackBar]\nPosition=0\n'
        start_orvanta "$size"
        w=$(window_id)
        xdotool windowactivate --sync "$w" 2>/dev/null || true
        xdotool mousemove --window "$w" 150 300 click 1
        xdotool key --window "$w" ctrl+a BackSpace
        for line in "${indexed_load[@]}"; do
            xdotool type --delay 5 --window "$w" "$line"
            xdotool key --window "$w" Return
        done
        # Auto Step paused by One Step, then two steps: the indexed load is next.
        keys F5 F6
        keys F6
        keys F6
        sleep 0.5
        shot "dialogs-$lang-$size-effective-address"

        keys alt+t m
        sleep 1
        click_in_dialog 130 158
        xdotool key ctrl+a
        xdotool type --delay 20 "#0015"
        click_in_dialog 350 158
        xdotool key ctrl+a
        xdotool type --delay 20 "#1a2b"
        xdotool key Return
        sleep 0.5
        shot "dialogs-$lang-$size-rewrite-memory"
        xdotool key Escape
        sleep 0.5

        keys alt+t r
        sleep 1
        shot "dialogs-$lang-$size-rewrite-registers"
        xdotool key Escape
        stop_orvanta
    done
done
export LC_ALL=C.UTF-8
