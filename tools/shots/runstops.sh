# What the window says after a stop asked from the run's own windows, in Japanese and in English at
# 1024x700: a fast run of an endless IN loop stopped by F9 in the input window (the window, then
# the stop's box, which names the input window), and one of an endless OUT loop stopped by the
# output window's close box (its box names the output window); then the fastest run's menu entry
# highlighted (its hint in the second status bar, shortened to "…").
runstops_in=$'MAIN\tSTART\nL\tIN\tBUF,LEN\n\tJUMP\tL\n\tRET\nBUF\tDS\t8\nLEN\tDS\t1\n\tEND'
runstops_out=$'MAIN\tSTART\nL\tOUT\tMSG,LEN\n\tJUMP\tL\n\tRET\nMSG\tDC\t\'HI\'\nLEN\tDC\t2\n\tEND'


export LC_ALL=C.UTF-8
for lang in ja en; do
    start_in "$lang" 1024x700
    type_program "$runstops_in"
    keys ctrl+F5
    sleep 1.5
    shot "runstops-$lang-in-window"
    focused_keys F9
    shot "runstops-$lang-in-f9-box"
    focused_keys Return
    stop_orvanta

    start_in "$lang" 1024x700
    type_program "$runstops_out"
    keys ctrl+F5
    sleep 1.5
    focused_keys alt+F4 # the window manager's close, as the close box does
    shot "runstops-$lang-out-close-box"
    focused_keys Return
    stop_orvanta

    start_in "$lang" 1024x700
    menu_keys alt+r Up # the last entry of the Run menu: the fastest run
    sleep 1
    shot "runstops-$lang-fastest-hint"
    stop_orvanta
done

# On a screen of 1024x700, the mouse resting on the fastest run's entry: its tooltip holds the
# hint the bar shortens, whole, wrapped within the screen.
screen 1024x700
for lang in ja en; do
    start_in "$lang"
    menu_keys alt+r Up
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$(window_id)")"
    xdotool mousemove $((X + 444)) $((Y + 123))
    sleep 2
    shot "runstops-$lang-fastest-hint-tooltip-screen1024"
    stop_orvanta
done
