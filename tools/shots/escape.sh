# Esc on the boxes of the menus, in Japanese and in English at 1024x700: the initial values, load
# offset, assembler settings and display style dialogs and the about boxes, each shown, then the
# window after Esc (nothing chosen, no box left).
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
for lang in ja en; do
    desktop_language "$lang"
    start_orvanta 1024x700
    for item in "4 i" "4 o" "4 s" "3 s" "7 a"; do
        set -- $item
        open_menu_item "$1" "$2"
        shot "escape-$lang-$1$2-open"
        xdotool key Escape
        sleep 0.8
        [[ $2 == a ]] && { xdotool key Escape; sleep 0.8; }
        shot "escape-$lang-$1$2-after"
    done
    stop_orvanta
done
export LC_ALL=C.UTF-8
