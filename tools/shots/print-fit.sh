# Page 1 of the memory printout and of the source printout as PDF, in Japanese and in English,
# from a program with a long commented line and a long constant: every column ends within the page. The file
# dialog's suggested name (beside the source) is taken with Return.
fit_source=$'MAIN\tSTART\n\tLAD\tGR1,MSG\t; 合計を求めるために一つずつ減らしてゆく長い注釈の行です。さらに注釈が続き、ここで終わり\n\tRET\nMSG\tDC\t\'A MESSAGE LONG ENOUGH TO MAKE THE WIDEST MEMORY ROW OF THE PRINTOUT\'\n\tEND'
export LC_ALL=C.UTF-8
for lang in ja en; do
    start_in "$lang" 1024x700
    type_program "$fit_source"
    keys F4
    for kind in memory source; do
        rm -f "$run_dir"/SRC/*.pdf
        if [[ $kind == memory ]]; then keys ctrl+p; else keys alt+f z; fi
        # The save dialog of the PDF, by its caption in either language.
        d=""
        for _ in $(seq 50); do
            d=$(xdotool search --onlyvisible --name "名前を付けて保存|Save As|Save File" 2>/dev/null | head -1 || true)
            [[ -n "$d" ]] && break
            sleep 0.2
        done
        if [[ -n "$d" ]]; then xdotool windowfocus --sync "$d" 2>/dev/null || true; fi
        sleep 0.5
        xdotool key Return
        for _ in $(seq 50); do
            compgen -G "$run_dir/SRC/*.pdf" >/dev/null && break
            sleep 0.2
        done
        sleep 1
        pdf=$(compgen -G "$run_dir/SRC/*.pdf" | head -1)
        if [[ -n "$pdf" ]]; then
            pdftoppm -png -r 90 -f 1 -l 1 "$pdf" "$out/print-fit-$lang-$kind"
            echo "saved: $out/print-fit-$lang-$kind-1.png"
        fi
    done
    stop_orvanta
done
