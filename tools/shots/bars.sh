# A right-click on the tool bar and on the menu bar, in English and in Japanese, at 1024x700 and
# at the whole screen: no menu opens, and the tool bar with the file, run and halt buttons stays.

# A right-click at a point of the main window's client area.
right_click() {
    local w
    w=$(window_id)
    xdotool windowactivate --sync "$w" 2>/dev/null || true
    xdotool mousemove --window "$w" "$1" "$2" click 3
    sleep 0.8
}

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        start_orvanta "$size"
        width=${size%x*}
        # The tool bar's free end (at 1024 the gap before its overflow button), then the menu
        # bar's. No key follows: a menu left open would stand in the next picture.
        right_click $((width - 30)) 35
        shot "bars-$lang-$size-tool-bar"
        right_click $((width - 30)) 9
        shot "bars-$lang-$size-menu-bar"
        stop_orvanta
    done
done
unset LC_ALL
