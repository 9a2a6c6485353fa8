# The settings dialogs over the window, each opened from its menu with the keyboard, in Japanese
# and in English: initial values (memory on "*": its edit green), load offset and SP, assembler
# settings (the two- to four-line captions of its boxes), display style; the window at 1024x700,
# then the initial-values and assembler dialogs over a large window.
dialog_keys() {
    xdotool key "$@"
    sleep 0.8
}
open_dialog() { # menu key, item key, picture name
    keys "alt+$1"
    dialog_keys "$2"
    shot "$3"
    dialog_keys Escape
}
star=$'[RegMryIniSetForm]\nMrySetRadioGroup=3\nMryValEdit->Text=#1234\nRegSetRadioGroup=2\n'
for lang in ja en; do
    if [[ $lang == ja ]]; then export LC_ALL=ja_JP.UTF-8; else export LC_ALL=C.UTF-8; fi
    settings "$star"
    start_orvanta 1024x700
    open_dialog a i "settings-dialogs-$lang-initial-values"
    open_dialog a o "settings-dialogs-$lang-offset"
    open_dialog a s "settings-dialogs-$lang-assembler"
    open_dialog v s "settings-dialogs-$lang-style"
    stop_orvanta
    settings "$star"
    start_orvanta 1600x1000
    open_dialog a i "settings-dialogs-$lang-large-initial-values"
    open_dialog a s "settings-dialogs-$lang-large-assembler"
    stop_orvanta
done
export LC_ALL=C.UTF-8
