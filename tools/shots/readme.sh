# The README's picture, docs/orvanta.png: the English window at 1280x800 with the sample it opens
# at its first start, assembled, run at the slowest clock, paused and stepped through the loop a
# few times, so the current line, the registers, the memory and the effective-address window
# show. The picture is the window's client area cut from the screen's, in 256 colours, which keeps
# the file small.
screen 1280x800
desktop_language en
settings "$(printf '[MForm]\nLang=ENU\n[SpeedTrackBar]\nPosition=0\n')"
start_orvanta 1280x770
keys F4
sleep 1
keys F5 F6
for _ in 1 2 3 4 5 6 7 8 9 10 11; do keys F6; done
shot readme
# The client area's place on the screen as the X server has it (xdotool's misses the frame).
client=$(xwininfo -id "$(window_id)" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print w "x" h "+" x "+" y }')
convert "$out/readme.png" -crop "$client" +repage -colors 256 "PNG8:$root/docs/orvanta.png"
echo "saved: $root/docs/orvanta.png"
