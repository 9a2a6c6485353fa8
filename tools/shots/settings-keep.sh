# The initial-values and load-offset dialogs keep their settings on Cancel, Esc and the close box
# and save them on OK, in Japanese and in English at 1024x700 and at 1600x1000: each time another
# choice is clicked, the dialog left by one of the four ways (a shot shows it gone) and opened again
# to show what it holds.
export LC_ALL=C.UTF-8
# The dialog that has the keyboard, and a click at (x, y) of its client area.
dialog_click() {
    xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1
    sleep 0.4
}
# The close box of the frame around the dialog that has the keyboard.
close_box() {
    local d x y w
    d=$(xdotool getactivewindow)
    # xwininfo's absolute corner of the client area (xdotool's counts the frame's offset twice).
    x=$(xwininfo -id "$d" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$d" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$d" | awk '/Width:/ {print $2}')
    xdotool mousemove $((x + w - 8)) $((y - 10)) click 1
    sleep 0.8
}
# Each dialog: menu item, the other choice, Cancel and OK in its client area.
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        for d in "i 61 171 165 284 56 284" "o 42 206 545 309 416 309"; do
            read -r item cx cy cancel_x cancel_y ok_x ok_y <<<"$d"
            for way in esc cancel close ok; do
                open_menu_item 4 "$item"
                dialog_click "$cx" "$cy"
                shot "settings-keep-$lang-$size-$item-$way-changed"
                case $way in
                esc) xdotool key Escape ;;
                cancel) dialog_click "$cancel_x" "$cancel_y" ;;
                close) close_box ;;
                ok) dialog_click "$ok_x" "$ok_y" ;;
                esac
                sleep 0.8
                shot "settings-keep-$lang-$size-$item-$way-left"
                open_menu_item 4 "$item"
                shot "settings-keep-$lang-$size-$item-$way-reopened"
                xdotool key Escape
                sleep 0.8
            done
        done
        stop_orvanta
    done
done
