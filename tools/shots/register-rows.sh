# The rewrite-registers dialog of a paused run, in Japanese and in English at 1024x700 and at
# 1600x1000: its fourteen registers in two rows of seven, each button whole and apart from the
# other row, GR0 chosen.
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        # The rewrite item shown, the slowest clock (no tick comes between the keys).
        start_in "$lang" "$size" $'[MenuItem]\nReWriteRegValMenuItem=1\n[SpeedTrackBar]\nPosition=0\n'
        type_program "$count_down"
        # Auto Step paused by One Step.
        keys F5 F6
        keys alt+t r
        sleep 1
        shot "register-rows-$lang-$size"
        focused_keys Escape
        stop_orvanta
    done
done
