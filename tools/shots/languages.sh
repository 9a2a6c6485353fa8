# Both languages and the editor's dialog at 1024x700 and at a large size: the window started in
# Japanese, its View menu, the switch to English (menus, the ticked item, a hint in the status
# bar), the Edit menu in English, the switch back, and the find dialog over the editor.
export LC_ALL=ja_JP.UTF-8
for size in 1024x700 1600x1000; do
    start_orvanta "$size"
    w=$(window_id)
    # The keyboard goes to the window once the editor was clicked.
    xdotool mousemove --window "$w" 150 300 click 1
    xdotool type --window "$w" --delay 20 "LD GR1,A"
    sleep 0.5
    shot "languages-$size-ja"
    keys alt+v
    shot "languages-$size-ja-view-menu"
    keys e
    sleep 0.5
    # Over the Assemble tool button: its hint in the status bar.
    xdotool mousemove --window "$w" 430 150
    sleep 1.5
    shot "languages-$size-en"
    keys alt+v
    shot "languages-$size-en-view-menu"
    keys Escape alt+e
    shot "languages-$size-en-edit-menu"
    keys Escape alt+v j
    sleep 0.5
    keys alt+e
    shot "languages-$size-ja-edit-menu"
    keys Escape ctrl+f
    sleep 0.8
    shot "languages-$size-find-dialog"
    stop_orvanta
done
export LC_ALL=C.UTF-8
