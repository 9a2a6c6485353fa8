# The end notice of a fast run as a learner meets it, in Japanese and in English at 1024x700 and
# at 1600x1000: shown, then closed by Enter, Space and Esc (an x typed next lands in the editor),
# left alone until it closes by itself (a z typed next lands in the editor), and a click on the
# main window's editor while it is up (a y typed next lands in the editor); last, the notice of an
# auto-step run closed by Space.
short=$'MAIN\tSTART\n\tLAD\tGR1,1\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$short"
        for key in Return space Escape; do
            menu_keys ctrl+F5
            sleep 1
            shot "notice-answers-$lang-$size-$key-up"
            focused_keys "$key" x
            shot "notice-answers-$lang-$size-$key-closed"
            focused_keys BackSpace
        done
        menu_keys ctrl+F5
        sleep 6.5
        shot "notice-answers-$lang-$size-timed-out"
        focused_keys z
        shot "notice-answers-$lang-$size-timed-out-typed"
        focused_keys BackSpace
        menu_keys ctrl+F5
        sleep 1
        xdotool mousemove --window "$(window_id)" 300 420 click 1
        sleep 0.3
        xdotool type --delay 50 "y"
        sleep 0.5
        shot "notice-answers-$lang-$size-clicked-under"
        sleep 5 # the notice closes itself
        focused_keys BackSpace
        menu_keys F5
        sleep 4 # three clocks at the default speed
        shot "notice-answers-$lang-$size-autostep-up"
        focused_keys space x
        shot "notice-answers-$lang-$size-autostep-closed"
        stop_orvanta
    done
done
