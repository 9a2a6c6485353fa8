# The whole memory printed to a PDF from the window (Ctrl+P, no printer: the file dialog names
# the file), in Japanese and in English; page 1 of each file rendered by pdftoppm.
source_text=$'MAIN\tSTART\t; 合計を求める\n\tLAD\tGR1,3\n\tLAD\tGR2,1\nL\tSUBA\tGR1,GR2\t; 一つ減らす\n\tJNZ\tL\n\tST\tGR1,ANS\n\tRET\nANS\tDS\t1\n\tEND'

# xdotool types the Japanese comments as UTF-8 whatever the window's language.
export LC_ALL=C.UTF-8
for lang in ja en; do
    if [[ $lang == ja ]]; then settings $'[MForm]\nLang=JPN\n'; else settings $'[MForm]\nLang=ENU\n'; fi
    start_orvanta 1024x700
    w=$(window_id)
    xdotool mousemove --window "$w" 150 300 click 1
    xdotool key --window "$w" ctrl+a BackSpace
    first=1
    while IFS= read -r line; do
        [[ $first == 1 ]] || xdotool key --window "$w" Return
        first=0
        xdotool type --window "$w" --delay 20 "$line"
    done <<<"$source_text"
    keys F4
    keys ctrl+p
    sleep 1
    pdf="$run_dir/memory-$lang.pdf"
    xdotool key ctrl+a
    xdotool type --delay 10 "$pdf"
    xdotool key Return
    for _ in $(seq 50); do
        [[ -s "$pdf" ]] && break
        sleep 0.2
    done
    sleep 1
    shot "print-$lang-window"
    pdftoppm -png -r 90 -f 1 -l 1 "$pdf" "$out/print-$lang-page"
    echo "saved: $out/print-$lang-page-1.png"
    stop_orvanta
done
