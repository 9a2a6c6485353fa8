# The clock-frequency label after a fast and after a fastest run of a long count-down loop, in
# Japanese and in English at 1024x700 and at 1600x1000: the count, the run's time and the
# frequency with its fraction, in M Hz from 1 MHz on (both loops run faster than that here).
# GR4 outer rounds of 65536 inner rounds of two instructions each.
loop() { # outer rounds
    printf 'MAIN\tSTART\n\tLAD\tGR4,%s\n\tLAD\tGR3,1\nO\tLAD\tGR1,0\nL\tSUBA\tGR1,GR3\n\tJNZ\tL\n\tSUBA\tGR4,GR3\n\tJNZ\tO\n\tRET\n\tEND' "$1"
}
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$(loop 100)"
        menu_keys alt+r f
        sleep "${CLOCK_FAST_WAIT:-6}"
        shot "clock-frequency-$lang-$size-fast"
        sleep 5 # the notice closes itself
        type_program "$(loop 300)"
        menu_keys alt+r r Return
        sleep "${CLOCK_FASTEST_WAIT:-4}"
        shot "clock-frequency-$lang-$size-fastest"
        stop_orvanta
    done
done
