# Save As after pastes into its name box, in Japanese and in English at 1024x700. The window reopens
# its sample, so Save As opens in SRC with the sample chosen in its list; SRC/saved holds
# new.txt.asm, a name the box completes. "saved/new.txt" is copied from the Find dialog's box. In
# Save As: Ctrl+V over the chosen name, Ctrl+Z (the sample's name again); Ctrl+A, BackSpace,
# Ctrl+V: the box shows the path and the list has no file chosen; Ctrl+Z empties the box (the paste
# undone apart from the emptying), a second Ctrl+Z gives the sample's name back; Ctrl+A,
# BackSpace, Ctrl+V and Return: the window saves saved/new.txt, no box asks to replace the sample,
# and the folder's listing is printed.
export LC_ALL=C.UTF-8
for lang in ja en; do
    size=1024x700
    start_in "$lang" "$size"
    mkdir -p "$run_dir/SRC/saved"
    printf '\tEND\n' >"$run_dir/SRC/saved/new.txt.asm"
    menu_keys ctrl+f
    sleep 1
    focused_keys s a v e d slash n e w period t x t ctrl+a ctrl+c Escape
    menu_keys ctrl+shift+s
    sleep 1
    shot "save-paste-$lang-$size-opened"
    focused_keys ctrl+v
    shot "save-paste-$lang-$size-pasted-over-the-name"
    focused_keys ctrl+z
    shot "save-paste-$lang-$size-undone-to-the-name"
    focused_keys ctrl+a BackSpace ctrl+v
    shot "save-paste-$lang-$size-pasted-into-the-emptied-box"
    focused_keys ctrl+z
    shot "save-paste-$lang-$size-undone-once"
    focused_keys ctrl+z
    shot "save-paste-$lang-$size-undone-twice"
    focused_keys ctrl+a BackSpace ctrl+v Return
    sleep 1
    shot "save-paste-$lang-$size-saved"
    echo "SRC after Save As ($lang):" && (cd "$run_dir/SRC" && ls -l --time-style=+ . saved)
    stop_orvanta
done
