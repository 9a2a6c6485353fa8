# The breakpoint set and removed by each mouse button on the memory grid's first column after an
# assembly, in Japanese and in English at 1024x700 and at 1600x1000: left sets, left removes,
# middle sets, middle removes, right sets, right removes; a shot after each set and the last remove.
short=$'MAIN\tSTART\n\tLAD\tGR1,1\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$short"
        keys F4
        sleep 0.5
        shot "breakpoint-buttons-$lang-$size-assembled"
        # Row #0003 of the memory grid, in its first column, where the window's layout puts it.
        if [[ $size == 1024x700 ]]; then xy=(517 510); else xy=(517 567); fi
        for button in 1 2 3; do
            xdotool mousemove --window "$(window_id)" "${xy[@]}" click "$button"
            sleep 0.5
            shot "breakpoint-buttons-$lang-$size-set-$button"
            xdotool click "$button"
            sleep 0.5
        done
        shot "breakpoint-buttons-$lang-$size-removed"
        stop_orvanta
    done
done
