# The about boxes over the window in English and in Japanese, at 1024x700 and at a large size:
# the first box (Help > About), the same with the mouse over its version link, and the second box
# that follows it. The menus are opened with the mouse: the virtual display has no window
# manager to give a menu's keys their modifiers.

for lang in en ja; do
    if [[ $lang == ja ]]; then export LC_ALL=ja_JP.UTF-8; else export LC_ALL=C.UTF-8; fi
    for size in 1024x700 1600x1000; do
        if [[ $lang == ja ]]; then settings $'[MForm]\nLang=JPN\n'; else settings $'[MForm]\nLang=ENU\n'; fi
        start_orvanta "$size"
        w=$(window_id)
        xdotool mousemove --window "$w" 520 10 click 1
        sleep 0.7
        xdotool mousemove --window "$w" 564 121 click 1
        sleep 1
        shot "about-$lang-$size-first"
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
export LC_ALL=C.UTF-8
