# The roll-back control box in English and in Japanese, at 1024x700 and at the whole screen: over
# a paused run beside the effective-address window, the window after Esc has closed the box (One
# Step open, Run again closed), the box with the address window dragged to the screen's bottom
# (the box stays on the screen), and the note Roll Back gives once the run has ended, then Esc.

# The window of the effective-address box, found by its caption in either language.
eff_window() {
    { LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "Effective Address|実効アドレス" 2>/dev/null || true; } | head -1
}

open_box() {
    menu_keys alt+t
    xdotool key --delay 150 t
    sleep 1
}

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        start_orvanta "$size"
        type_program "$count_down"
        keys F5
        sleep 0.5
        keys F6
        open_box
        shot "timemachine-$lang-$size-box"
        xdotool key Escape
        sleep 0.8
        shot "timemachine-$lang-$size-closed"

        e=$(eff_window)
        if [[ -n "$e" ]]; then
            xdotool windowmove "$e" 40 $((1000 - 260))
            sleep 0.5
        fi
        keys F6
        open_box
        shot "timemachine-$lang-$size-box-low"
        xdotool key Escape
        sleep 0.5

        keys F9
        sleep 0.5
        open_box
        shot "timemachine-$lang-$size-after-end"
        xdotool key Escape
        sleep 0.5
        shot "timemachine-$lang-$size-note-closed"
        stop_orvanta
    done
done
unset LC_ALL
