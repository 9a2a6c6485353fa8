# The window's commands at 1024x700 and at a large size, in English and in Japanese: the memory
# view after F4 with its red label, the executing line during Auto Step, the Run menu with its
# keys, and the error grid beside the editor.
bad=$'MAIN\tSTART\n\tLAD\tGR9,1\n\tRET\n\tEND'

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        start_orvanta "$size"
        type_program "$count_down"
        keys F4
        shot "commands-$lang-$size-memory-view"
        keys F5
        sleep 1.3
        shot "commands-$lang-$size-auto-step"
        keys F9
        keys alt+r
        shot "commands-$lang-$size-run-menu"
        keys Escape
        type_program "$bad"
        keys F4
        shot "commands-$lang-$size-error-view"
        stop_orvanta
    done
done
export LC_ALL=C.UTF-8
