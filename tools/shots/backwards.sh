# The clock count of a paused run as Backwards takes it back, in English and in Japanese, at
# 1024x700 and at the whole screen: six steps and the two the window's Roll Back command makes as
# it opens the box (eight clocks), then a picture after each of four presses of Backwards (the
# count 7, 6, 5, 4).
# The box's first showing after start-up and its second one are pictured too, and the place of
# the box's frame and of the effective-address window's frame is printed for each: the box stands
# in the same place both times.

# The box and the effective-address box are found by the size of their client areas, which is the
# same in either language. A window's line of the tree reads "ID "caption": (...)  WxH+X+Y  +X+Y":
# its place in its frame, then on the screen.
box_size=232x151
eff_size=261x228
window_line() {
    LC_ALL=C.UTF-8 xwininfo -root -tree | grep -F " $1+" | head -1
}
window_of_size() {
    window_line "$1" | awk '{print $1}'
}
# The top-left corner of a window's frame on the screen: its client area's corner less its place in
# the frame (the title bar and the border).
frame_place() {
    window_line "$1" | awk -v size="$1" '{
        for (i = 1; i < NF; i++)
            if (index($i, size "+") == 1) { split($i, inFrame, "+"); split($(i + 1), onScreen, "+") }
        print onScreen[2] - inFrame[2] "," onScreen[3] - inFrame[3]
    }'
}
open_box() {
    menu_keys alt+t
    xdotool key --delay 150 t
    sleep 1
}
# A loop of 21 clocks, more than the scenario makes.
backwards_program=$'MAIN\tSTART\n\tLAD\tGR1,9\n\tLAD\tGR2,1\nL\tSUBA\tGR1,GR2\n\tJNZ\tL\n\tRET\n\tEND'

for lang in en ja; do
    desktop_language "$lang"
    for size in 1024x700 1600x1000; do
        # The slowest clock, and F6 at once after F5: the run pauses before its first tick.
        settings "$(printf '[SpeedTrackBar]\nPosition=0\n')"
        start_orvanta "$size"
        type_program "$backwards_program"
        keys F5 F6
        for _ in 1 2 3 4 5 6; do keys F6; done
        open_box
        b=$(window_of_size $box_size)
        echo "backwards-$lang-$size: first showing: box frame at $(frame_place $box_size), address window frame at $(frame_place $eff_size)"
        shot "backwards-$lang-$size-first-showing"
        for press in 1 2 3 4; do
            # The Backwards button, in the middle of its place in the box.
            xdotool mousemove --window "$b" 178 95 click 1
            sleep 0.8
            shot "backwards-$lang-$size-press-$press"
        done
        xdotool key Escape
        sleep 0.8
        open_box
        echo "backwards-$lang-$size: second showing: box frame at $(frame_place $box_size), address window frame at $(frame_place $eff_size)"
        shot "backwards-$lang-$size-second-showing"
        xdotool key Escape
        sleep 0.5
        stop_orvanta
    done
done
unset LC_ALL
