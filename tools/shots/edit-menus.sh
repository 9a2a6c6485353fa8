# The editor's menu of the window's edit commands and a box's own menu, in Japanese and in English
# at 1024x700: a right click in the editor (Paste open while the editor takes text, Copy closed
# without a selection), then the menu key in the find box.
for lang in ja en; do
    start_in "$lang" 1024x700
    w=$(window_id)
    xdotool mousemove --window "$w" 200 330 click 3
    sleep 0.8
    shot "edit-menus-$lang-editor"
    focused_keys Escape ctrl+f
    sleep 0.5
    focused_keys Menu
    shot "edit-menus-$lang-find-box"
    focused_keys Escape Escape
    stop_orvanta
done
