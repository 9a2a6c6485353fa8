# Pasting into the Open dialog's file-name box, in Japanese and in English at 1024x700 and at
# 1600x1000: "Copy" copied from the Find dialog's box (the editor's text stays unchanged, so no box
# asks to save it), the name box typed "ab", then two pastes (abCopyCopy), then one Undo (abCopy:
# each paste one step), then Esc (the dialog closes). Last, the editor changed and Ctrl+O again:
# the box that asks to save, and Esc on it (nothing saved, no Open dialog).
export LC_ALL=C.UTF-8
for lang in ja en; do
    for size in 1024x700 1600x1000; do
        start_in "$lang" "$size"
        menu_keys ctrl+f
        sleep 1
        focused_keys C o p y ctrl+a ctrl+c
        shot "open-paste-$lang-$size-copied"
        focused_keys Escape
        menu_keys ctrl+o
        sleep 1
        focused_keys a b
        shot "open-paste-$lang-$size-typed"
        focused_keys ctrl+v ctrl+v
        shot "open-paste-$lang-$size-pasted-twice"
        focused_keys ctrl+z
        shot "open-paste-$lang-$size-undone-once"
        focused_keys Escape
        shot "open-paste-$lang-$size-closed"
        type_program "Changed"
        menu_keys ctrl+o
        sleep 1
        shot "open-paste-$lang-$size-asks-to-save"
        focused_keys Escape
        shot "open-paste-$lang-$size-asked-escape"
        stop_orvanta
    done
done
