# The end notices of the fast and of the fastest run, each text whole below its picture and above
# the footer, at 1024x700 and 1600x1000 in Japanese and in English. Each notice closes by itself
# before the next run.
short=$'MAIN\tSTART\n\tLAD\tGR1,1\n\tRET\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        type_program "$short"
        menu_keys alt+r f
        sleep 1
        shot "end-notices-$lang-$size-fast"
        sleep 5 # the notice closes itself
        menu_keys alt+r r Return # two items answer to R: the second is the fastest run
        sleep 1
        shot "end-notices-$lang-$size-fastest"
        stop_orvanta
    done
done
