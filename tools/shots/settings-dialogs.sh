# The settings dialogs over the window, each opened from its menu with the keyboard, in Japanese
# and in English: initial values (memory on "*": its edit green), load offset and SP, assembler
# settings (the two- to four-line captions of its boxes), display style; the window at 1024x700,
# then the initial-values and assembler dialogs over a large window.
# A dialog of a menu, shown, then closed with Esc.
open_dialog() { # menus to the right of the first, item key, picture name
    open_menu_item "$1" "$2"
    shot "$3"
    xdotool key Escape
    sleep 0.8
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
