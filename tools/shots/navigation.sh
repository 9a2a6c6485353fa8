# The navigation dialogs at 1024x700 and at a large size, in English and in Japanese: go to a
# line over the editor, go to an address after "12G" with its verdict, go to the address just
# under the memory rows in view, find a value after its first match, find in files, and the
# result window of a name search with three hits; then the editor's long hint in the status bar.
nav_source=$'MAIN\tSTART\n\tLAD\tGR1,3\nL\tSUBA\tGR1,=1\n\tJNZ\tL\n\tRET\nA\tDC\t3\nB\tDC\t3\nC\tDC\t3\n\tEND'

# Keys to the window that has the keyboard now (a dialog over the main window).
dialog_keys() {
    xdotool key --delay 60 "$@"
    sleep 0.6
}
# A menu item of the main window by its keys, typed as a person does (after a dialog has closed,
# keys sent to the window itself lose their Alt).
menu_keys() {
    xdotool windowfocus --sync "$(window_id)" 2>/dev/null || true
    sleep 0.3
    xdotool key --delay 150 "$@"
    sleep 0.8
}
dialog_type() {
    xdotool type --delay 40 "$1"
    sleep 0.3
}

# After "12G" the memory grid's top row is 7; it then shows rows 7 to 13 whole at 1024x700 and
# rows 7 to 18 at 1600x1000, the next one cut by the grid's lower edge.
under_small=14
under_large=19

for lang in en ja; do
    for size in 1024x700 1600x1000; do
        # The name search looks for "Exam": three such files are put in SRC.
        start_in "$lang" "$size" $'[FindInFiles]\nFractionFilenameEditText=Exam\n'
        for n in 1 2 3; do printf '\tNOP\n' >"$run_dir/SRC/Exam$n.txt"; done
        type_program "$nav_source"
        keys F4

        menu_keys alt+s l
        dialog_type 6
        shot "navigation-$lang-$size-go-to-line"
        dialog_keys Return

        menu_keys alt+s a
        dialog_type 12G
        dialog_keys Return
        shot "navigation-$lang-$size-go-to-address"
        # The first memory row under the rows the grid shows whole at this size.
        under=$under_small
        [[ $size == 1600x1000 ]] && under=$under_large
        dialog_keys ctrl+a
        dialog_type "$under"
        dialog_keys Return
        shot "navigation-$lang-$size-go-to-address-under-view"
        dialog_keys Escape

        menu_keys alt+s v
        dialog_keys ctrl+a
        dialog_type 3
        dialog_keys Return
        shot "navigation-$lang-$size-find-value"
        dialog_keys Escape

        menu_keys alt+s s
        shot "navigation-$lang-$size-find-in-files"
        dialog_keys Return
        sleep 1
        shot "navigation-$lang-$size-find-result"
        dialog_keys Escape
        # The mouse over the editor: its long hint reaches the status bar.
        xdotool mousemove --window "$(window_id)" 150 300
        sleep 0.8
        shot "navigation-$lang-$size-long-hint"
        stop_orvanta
    done
done
