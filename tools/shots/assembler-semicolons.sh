# The assembler's findings after F4, in Japanese and in English at 1024x700 and at 1600x1000:
# comments that quote RET; and RPOP; give none, an op code glued to its semicolon gives the memo
# that says so; then that dialog, where box 6 is ticked and OK chosen, and F4 again: the glued op
# code is an error, and its memo names box 6.
quoted=$'MAIN\tSTART\n\tLAD\tGR1,1\t; write RET; at the end\n\tRPUSH\t\t; undone by RPOP; later\n\tRPOP\n\tRET\n\tEND'
glued=$'MAIN\tSTART\n\tLAD\tGR1,1\n\tRET;\tglued\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$quoted"
        keys F4
        sleep 0.5
        shot "assembler-semicolons-$lang-$size-quoted"
        type_program "$glued"
        keys F4
        sleep 0.5
        shot "assembler-semicolons-$lang-$size-glued"
        open_menu_item 4 s
        shot "assembler-semicolons-$lang-$size-settings"
        # Box 6 and OK, in the dialog's client area.
        xdotool mousemove --window "$(xdotool getactivewindow)" 22 325 click 1
        sleep 0.4
        shot "assembler-semicolons-$lang-$size-settings-box6"
        xdotool mousemove --window "$(xdotool getactivewindow)" 239 435 click 1
        sleep 0.8
        keys F4
        sleep 0.5
        shot "assembler-semicolons-$lang-$size-glued-box6"
        stop_orvanta
    done
done
