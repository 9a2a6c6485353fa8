# A name pasted from a terminal into Save As, in Japanese and in English at 1024x700: "nl.txt" with
# its line break is saved as nl.txt (the box shows the name alone), and a name that begins with a
# tab is refused with a box that says why and writes nothing; the folder's listing is printed.
export LC_ALL=C.UTF-8
for lang in ja en; do
    size=1024x700
    start_in "$lang" "$size"
    printf 'nl.txt\n' | xclip -selection clipboard
    menu_keys ctrl+shift+s
    sleep 1
    focused_keys ctrl+a BackSpace ctrl+v
    shot "paste-name-$lang-$size-pasted"
    focused_keys Return
    sleep 1
    shot "paste-name-$lang-$size-saved"
    printf '\tsum.txt' | xclip -selection clipboard
    menu_keys ctrl+shift+s
    sleep 1
    focused_keys ctrl+a BackSpace ctrl+v Return
    sleep 1
    shot "paste-name-$lang-$size-refused"
    focused_keys Escape
    echo "SRC after the two Save As ($lang):" && (cd "$run_dir/SRC" && ls -b)
    stop_orvanta
done
