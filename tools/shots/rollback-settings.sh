# The time machine's settings box over the window, in English and in Japanese: as it opens with
# ON chosen (ON red and bold), then with OFF chosen by the keyboard (ON as black and regular as
# OFF beside it), then Esc.
for lang in en ja; do
    desktop_language "$lang"
    start_orvanta 1024x700
    menu_keys alt+t
    xdotool key --delay 150 s
    sleep 1
    shot "rollback-settings-$lang-on"
    focused_keys Right
    shot "rollback-settings-$lang-off"
    xdotool key Escape
    sleep 0.8
    stop_orvanta
done
