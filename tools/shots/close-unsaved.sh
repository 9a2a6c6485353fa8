# Closing the window and starting anew with unsaved text, in Japanese and in English at 1024x700
# and at 1600x1000: the close box of the window's frame asks whether to save, and Esc keeps the
# window open with the text; New (Ctrl+N) asks the same and Esc keeps the text; the close box
# during an auto-step run asks whether to end the run, and Esc keeps it.
export LC_ALL=C.UTF-8
# The close box of the frame around the window W.
frame_close() {
    local x y w
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    xdotool mousemove $((x + w - 8)) $((y - 10)) click 1
    sleep 1
}
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size" $'[SpeedTrackBar]\nPosition=0\n'
        type_program "$count_down"
        frame_close "$(window_id)"
        shot "close-unsaved-$lang-$size-asks"
        focused_keys Escape
        shot "close-unsaved-$lang-$size-kept"
        menu_keys ctrl+n
        sleep 1
        shot "close-unsaved-$lang-$size-new-asks"
        focused_keys Escape
        shot "close-unsaved-$lang-$size-new-kept"
        keys F5
        sleep 1
        frame_close "$(window_id)"
        shot "close-unsaved-$lang-$size-running-asks"
        focused_keys Escape
        shot "close-unsaved-$lang-$size-running-kept"
        stop_orvanta
    done
done
