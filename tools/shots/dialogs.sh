# The debugging tools of a paused run, in English and in Japanese: the effective-address window
# beside the window with an indexed load next, the rewrite-memory dialog after a write, and the
# rewrite-registers dialog; at 1024x700 and at a large size.
indexed_load=(
    "MAIN	START" "	LAD	GR2,5" "	LD	GR1,DATA,GR2" "	RET" "PAD	DS	10" "DATA	DS	5"
    "	DC	#0041" "	END")

# A dialog's window by its caption (the screen has no window manager to say which window is
# active), and a click into it at (x, y) of its client area.
dialog_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
click_in_dialog() {
    local d
    d=$(dialog_id "$1")
    xdotool windowfocus --sync "$d" 2>/dev/null || true
    xdotool mousemove --window "$d" "$2" "$3" click 1
    sleep 0.2
}
# Back to the main window once a dialog has closed: without a window manager nobody gives it
# the keyboard again.
refocus_main() {
    xdotool windowfocus --sync "$(window_id)" 2>/dev/null || true
    sleep 0.3
}
mry_caption="メモリの手動書き換え"

export LC_ALL=C.UTF-8
for lang in en ja; do
    # The language comes from the settings file, so that the tools' own locale stays one they
    # can read the captions in.
    if [[ $lang == ja ]]; then
        ini_lang=JPN
        reg_caption="レジスタの値を書き直す"
    else
        ini_lang=ENU
        reg_caption="To ReWrite a value of General Register."
    fi
    for size in 1024x700 1600x1000; do
        # The rewrite items shown, the slowest clock (no tick comes between the keys).
        settings "$(printf '[MForm]\nLang=%s\n[System]\nLang(Console)=%s(Console)\n[MenuItem]\nReWriteMryValMenuItem=1\nReWriteRegValMenuItem=1\n[SpeedTrackBar]\nPosition=0\n' "$ini_lang" "$ini_lang")"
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
        click_in_dialog "$mry_caption" 130 158
        xdotool key ctrl+a
        xdotool type --delay 20 "#0015"
        click_in_dialog "$mry_caption" 350 158
        xdotool key ctrl+a
        xdotool type --delay 20 "#1a2b"
        xdotool key Return
        sleep 0.5
        shot "dialogs-$lang-$size-rewrite-memory"
        xdotool key Escape
        sleep 0.5
        refocus_main

        # GR0 (the first item) takes #8000.
        keys alt+t r
        sleep 1
        click_in_dialog "$reg_caption" 170 260
        xdotool key ctrl+a
        xdotool type --delay 20 "#8000"
        xdotool key Return
        sleep 0.5
        shot "dialogs-$lang-$size-rewrite-registers"
        xdotool key Escape
        stop_orvanta
    done
done
export LC_ALL=C.UTF-8
