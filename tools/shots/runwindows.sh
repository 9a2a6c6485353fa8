# The run's own windows in English and in Japanese, at 1024x700 and at a large size: the IN
# window of an auto-step run, the OUT window with "ABC" on sky blue, the end notice, the notice
# over the memory grid during a long fast run, the time machine's control box on top of a paused
# run, its settings dialog, and a long hint in the second status bar.
inout=$'MAIN\tSTART\n\tIN\tBUF,LEN\n\tOUT\tBUF,LEN\n\tRET\nBUF\tDS\t256\nLEN\tDS\t1\n\tEND'
long=$'MAIN\tSTART\n\tLAD\tGR1,0\nL\tLAD\tGR1,1,GR1\n\tJUMP\tL\n\tRET\n\tEND'

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        start_orvanta "$size"
        type_program "$inout"
        keys ctrl+F5
        sleep 1.5
        shot "runwindows-$lang-$size-in"
        focused_keys shift+a shift+b shift+c
        shot "runwindows-$lang-$size-in-typed"
        focused_keys Return
        sleep 1
        shot "runwindows-$lang-$size-out"
        focused_keys Return
        sleep 1
        shot "runwindows-$lang-$size-end-notice"
        stop_orvanta

        start_orvanta "$size"
        type_program "$long"
        keys ctrl+F5
        sleep 2
        shot "runwindows-$lang-$size-fast-notice"
        keys Escape
        stop_orvanta

        start_orvanta "$size"
        type_program "$count_down"
        keys F5
        sleep 0.5
        keys F6
        keys alt+t
        focused_keys t
        sleep 0.5
        shot "runwindows-$lang-$size-control-box"
        w=$(window_id)
        xdotool mousemove --window "$w" 650 540
        sleep 0.8
        shot "runwindows-$lang-$size-hint"
        stop_orvanta

        start_orvanta "$size"
        keys alt+t
        focused_keys s
        sleep 0.5
        shot "runwindows-$lang-$size-settings"
        stop_orvanta
    done
done
unset LC_ALL
