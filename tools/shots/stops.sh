# The learner's stops of the fast runs, in Japanese and in English, at 1024x700 and 1600x1000:
# the fastest run of an endless loop stopped by Esc (its box, then the notice after it, which says
# the run was stopped), and the fast run of an OUT stopped by Esc on the output window (the output
# window, then the stop's box with the register grid beside it: PR after the macro, GR1 and GR2
# as the program set them, SP at the stack's top).
stops_endless=$'MAIN\tSTART\nL\tJUMP\tL\n\tRET\n\tEND'
stops_out=$'MAIN\tSTART\n\tLAD\tGR1,7\n\tLAD\tGR2,9\n\tOUT\tMSG,LEN\n\tLAD\tGR1,5\n\tRET\nMSG\tDC\t\'HI\'\nLEN\tDC\t2\n\tEND'


export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$stops_endless"
        menu_keys alt+r r Return # two items answer to R: the second is the fastest run
        sleep 2
        keys Escape
        sleep 1
        shot "stops-$lang-$size-fastest-esc-box"
        focused_keys Return
        shot "stops-$lang-$size-fastest-esc-notice"
        stop_orvanta

        start_in "$lang" "$size"
        type_program "$stops_out"
        keys ctrl+F5
        sleep 1.5
        shot "stops-$lang-$size-out-window"
        focused_keys Escape
        shot "stops-$lang-$size-out-stop-box"
        focused_keys Return
        shot "stops-$lang-$size-out-stop-notice"
        stop_orvanta
    done
done
unset LC_ALL
