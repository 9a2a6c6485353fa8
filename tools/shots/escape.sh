# Esc on the boxes of the menus, in Japanese and in English at 1024x700: the initial values, load
# offset, assembler settings and display style dialogs and the about boxes, each shown, then the
# window after Esc (nothing chosen, no box left).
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
