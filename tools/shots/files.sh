# The open button's drop-down with the recent paths (one of them with an "&"), then the window
# after the Japanese sample was opened through the open dialog; in English at 1024x700 and in
# Japanese in a large window. The window stands at the screen's top left corner, so the open
# button's arrow has a fixed place.
click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.7
}
recent=$'[OpenMenuItems]\n0=/home/learner/casl/R&D loop.txt\n1=/home/learner/casl/sum.asm\n'

settings $'[MForm]\nLang=ENU\n'"$recent"
start_orvanta 1024x700
click 143 39
shot files-dropdown-en
keys Escape
keys ctrl+o
sleep 1
shot files-open-dialog-en
xdotool type --delay 30 "CopyOrvantaJPN.txt"
keys Return
sleep 1
shot files-japanese-sample-en
stop_orvanta

settings $'[MForm]\nLang=JPN\n'"$recent"
start_orvanta 1500x950
click 143 39
shot files-dropdown-ja-large
