# Each language's window over a run, at 1024x700 and at a large size: idle with a program, a
# stepped run paused on an instruction with a label and an index register (the effective-address
# window filled), the same pause after a switch to the other language (the clock's count and the
# effective address kept), and the window after the run has ended.
steps=$'MAIN\tSTART\n\tLAD\tGR2,1\n\tLD\tGR1,DATA,GR2\nL\tSUBA\tGR1,GR2\n\tJNZ\tL\n\tRET\nDATA\tDC\t3,2\n\tEND'

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        start_orvanta "$size"
        type_program "$steps"
        shot "languages-run-$lang-$size-idle"
        # Run, pause at once (the first One Step press), one step: LD GR1,DATA,GR2 is next.
        keys F5
        keys F6
        keys F6
        sleep 0.5
        shot "languages-run-$lang-$size-paused"
        if [[ $lang == ja ]]; then keys alt+v e; else keys alt+v j; fi
        sleep 0.5
        shot "languages-run-$lang-$size-paused-switched"
        if [[ $lang == ja ]]; then keys alt+v j; else keys alt+v e; fi
        sleep 0.5
        keys F7
        sleep 6
        shot "languages-run-$lang-$size-ended"
        stop_orvanta
    done
done
export LC_ALL=C.UTF-8
