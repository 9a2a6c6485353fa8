# Closing the Replace dialog on a text that has no file yet, in Japanese and in English at 1024x700
# and at 1600x1000: New (Ctrl+N), a program, Replace (Ctrl+R) of GR1 by GR3, Replace All and its
# box answered by Enter, then Esc. No dialog asks for a file name: the text stays in the editor,
# modified, and the F4 that follows assembles it.
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        menu_keys ctrl+n
        sleep 1
        type_program "$count_down"
        menu_keys ctrl+r
        sleep 1
        xdotool type --delay 20 "GR1"
        xdotool key Tab
        xdotool type --delay 20 "GR3"
        sleep 0.5
        shot "replace-close-$lang-$size-dialog"
        focused_keys alt+a
        shot "replace-close-$lang-$size-replaced"
        focused_keys Return
        focused_keys Escape
        shot "replace-close-$lang-$size-closed"
        focused_keys F4
        shot "replace-close-$lang-$size-assembled"
        stop_orvanta
    done
done
