# The main window at 1024x700 and at 1600x1000, in Japanese and in English: idle after an
# assembly with a warning (the message area open), a paused run, the notice of a fast run, the
# window after that run, and the two dialogs whose labels were cut: the initial values, and the
# find result window with one path too long for its column.
layout_source=$'MAIN\tSTART\n\tLAD\tGR1,60000\nL\tSUBA\tGR1,=1\n\tJNZ\tL\nUNUSED\tNOP\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size" $'[SpeedTrackBar]\nPosition=0\n[FindInFiles]\nFractionFilenameEditText=Exam\n'
        deep="$run_dir/SRC/programs_of_the_first_term_for_the_learners_of_the_evening_course/week_twelve_loops_and_counting"
        mkdir -p "$deep"
        for n in 1 2; do printf '\tNOP\n' >"$run_dir/SRC/Exam$n.txt"; done
        printf '\tNOP\n' >"$deep/Exam3_the_counting_loop_with_a_long_name.cas"
        type_program "$layout_source"
        keys F4
        sleep 0.5
        shot "layout-$lang-$size-idle"
        keys F5
        keys F6
        keys F6
        sleep 0.5
        shot "layout-$lang-$size-paused"
        keys F9
        # An endless loop runs fast until Esc: its notice over the memory grid, then the
        # window after the run.
        type_program $'MAIN\tSTART\nL\tJUMP\tL\n\tRET\n\tEND'
        menu_keys alt+r f
        sleep 0.8
        sleep 1
        shot "layout-$lang-$size-fast-run"
        xdotool key Escape
        sleep 1
        shot "layout-$lang-$size-after-run"
        sleep 5
        menu_keys alt+a i
        sleep 0.8
        shot "layout-$lang-$size-initial-values"
        xdotool key Escape
        sleep 0.5
        menu_keys alt+s s
        sleep 0.8
        xdotool key Return
        sleep 1.5
        shot "layout-$lang-$size-find-result"
        xdotool key Escape
        stop_orvanta
    done
done
