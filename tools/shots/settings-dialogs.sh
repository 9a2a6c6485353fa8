# The settings dialogs over the window, each opened from its menu with the keyboard, in Japanese
# and in English: initial values (memory on "*": its edit green), load offset and SP, assembler
# settings (the two- to four-line captions of its boxes), display style; the window at 1024x700,
# then the initial-values and assembler dialogs over a large window.
dialog_keys() {
    xdotool key "$@"
    sleep 0.8
}
# A menu of the menu bar opened with the mouse on the first one, then the arrow keys (the bar's
# titles move with the language), and its item chosen by its underlined letter.
open_dialog() { # menus to the right of the first, item key, picture name
    local w
    w=$(window_id)
    xdotool windowactivate --sync "$w" 2>/dev/null || true
    xdotool mousemove --window "$w" 30 10 click 1
    sleep 0.5
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    dialog_keys "$2"
    shot "$3"
    dialog_keys Escape
}
star=$'[RegMryIniSetForm]\nMrySetRadioGroup=3\nMryValEdit->Text=#1234\nRegSetRadioGroup=2\n'
for lang in ja en; do
    desktop_language "$lang"
    settings "$star"
    start_orvanta 1024x700
    open_dialog 4 i "settings-dialogs-$lang-initial-values"
    open_dialog 4 o "settings-dialogs-$lang-offset"
    open_dialog 4 s "settings-dialogs-$lang-assembler"
    open_dialog 3 s "settings-dialogs-$lang-style"
    stop_orvanta
    settings "$star"
    start_orvanta 1600x1000
    open_dialog 4 i "settings-dialogs-$lang-large-initial-values"
    open_dialog 4 s "settings-dialogs-$lang-large-assembler"
    stop_orvanta
done
export LC_ALL=C.UTF-8
