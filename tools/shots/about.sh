# The about boxes over the window in English and in Japanese, at 1024x700 and at a large size:
# the first box (Help > About), the same with the mouse over its version link, and the second box
# that follows it. The menu is opened with the mouse (the virtual display has no window manager
# to give a menu's keys their modifiers) and its item chosen by its letter, wherever it stands.

for lang in en ja; do
    for size in 1024x700 1600x1000; do
        if [[ $lang == ja ]]; then settings $'[MForm]\nLang=JPN\n'; else settings $'[MForm]\nLang=ENU\n'; fi
        start_orvanta "$size"
        w=$(window_id)
        xdotool mousemove --window "$w" 520 10 click 1
        sleep 0.7
        xdotool key a
        sleep 1
        shot "about-$lang-$size-first"
        # No window manager draws a title bar: the box's caption is read from the display instead.
        for id in $(xdotool search --onlyvisible --name 'Orvanta|バージョン情報'); do
            echo "window title: $(xdotool getwindowname "$id")"
        done
        # The first box stands a third of the way down the 1600x1000 screen: its version link.
        xdotool mousemove 760 294
        sleep 0.7
        shot "about-$lang-$size-first-hover"
        xdotool key Escape
        sleep 1
        shot "about-$lang-$size-second"
        xdotool key Escape
        sleep 0.5
        stop_orvanta
    done
done
