# The notices of the fast and of the fastest run over the memory grid, and the find result window
# opening a hit over a changed text (the save question, then the list again after Esc), at
# 1024x700 and 1600x1000 in Japanese and in English. Every box is left with Esc.
endless=$'MAIN\tSTART\nL\tJUMP\tL\n\tRET\n\tEND'
# About a billion instructions: the fastest run lasts a few seconds.
long_loop=$'MAIN\tSTART\n\tLAD\tGR1,8000\n\tLAD\tGR3,1\nOUTER\tLAD\tGR2,0\nINNER\tADDL\tGR2,GR3\n\tJNZ\tINNER\n\tSUBL\tGR1,GR3\n\tJNZ\tOUTER\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size" $'[SpeedTrackBar]\nPosition=0\n[FindInFiles]\nFractionFilenameEditText=Exam\n'
        for n in 1 2; do printf '\tNOP\n' >"$run_dir/SRC/Exam$n.txt"; done
        type_program "$endless"
        menu_keys alt+r f
        sleep 1
        shot "notices-$lang-$size-fast"
        xdotool key Escape
        sleep 1
        xdotool key Escape # the end notice
        sleep 0.5
        type_program "$long_loop"
        menu_keys alt+r r Return # two items answer to R: the second is the fastest run
        sleep 0.8
        shot "notices-$lang-$size-fastest"
        sleep 12
        shot "notices-$lang-$size-fastest-end"
        xdotool key Escape # the end notice
        sleep 0.5
        # A changed text, then a hit of find in files.
        type_program $'; changed and not saved'
        menu_keys alt+s s
        xdotool key Return
        sleep 1.5
        shot "notices-$lang-$size-find-result"
        xdotool key Return
        sleep 1
        shot "notices-$lang-$size-save-question"
        xdotool key Escape
        sleep 0.8
        shot "notices-$lang-$size-after-esc"
        xdotool key Escape
        sleep 0.5
        shot "notices-$lang-$size-closed"
        stop_orvanta
    done
done
