# The message area after an assembly with one warning (a label nobody uses), at 1024x700 and at
# 1600x1000, in Japanese and in English: the report's rows, the count line last, show whole.
messages_source=$'MAIN\tSTART\n\tLAD\tGR1,1\nUNUSED\tNOP\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$messages_source"
        keys F4
        sleep 0.5
        shot "messages-$lang-$size"
        stop_orvanta
    done
done
