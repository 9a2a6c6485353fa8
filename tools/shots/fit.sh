# The window at its start on screens of 1024x700, 1366x768 and 1600x1000, in Japanese and in
# English: the whole window, frame and status bars included, on the screen (the design's size
# where it fits); at 1024x700 also the fastest run's notice beside the memory grid while a long
# loop runs, on the screen and inside the window.
# About a billion instructions: the fastest run lasts a few seconds (longer in a debug build).
long_loop=$'MAIN\tSTART\n\tLAD\tGR1,8000\n\tLAD\tGR3,1\nOUTER\tLAD\tGR2,0\nINNER\tADDL\tGR2,GR3\n\tJNZ\tINNER\n\tSUBL\tGR1,GR3\n\tJNZ\tOUTER\n\tRET\n\tEND'
for size in 1024x700 1366x768 1600x1000; do
    screen "$size"
    for lang in ja en; do
        desktop_language "$lang"
        start_in "$lang"
        sleep 2 # the first paint's assembly done, also in a debug build
        shot "fit-$lang-$size-start"
        if [[ $size == 1024x700 ]]; then
            type_program "$long_loop"
            menu_keys alt+r r Return # two items answer to R: the second is the fastest run
            sleep 1.5
            shot "fit-$lang-$size-fastest"
        fi
        stop_orvanta
    done
done
