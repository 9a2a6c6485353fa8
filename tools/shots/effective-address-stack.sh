# The effective-address window beside a paused run, in Japanese and in English at 1024x700 and at
# 1600x1000: a word pushed onto the stack, then a load through GR7 = #FFFE next (the stack's word
# shown; the load itself then stops the run, as main memory ends at 6800), and in a second program
# a load through GR7 = 7000 next (between main memory and the stack area: no word, a note).
stack_read=(
    "MAIN	START" "	LAD	GR1,#1234" "	PUSH	0,GR1" "	LAD	GR7,#FFFE" "	LD	GR2,0,GR7"
    "	LAD	GR7,7000" "	LD	GR3,0,GR7" "	RET" "	END")
outside_read=("MAIN	START" "	LAD	GR7,7000" "	LD	GR3,0,GR7" "	RET" "	END")
# Replaces the editor's text by the lines given.
type_lines() {
    local w line
    w=$(window_id)
    xdotool windowactivate --sync "$w" 2>/dev/null || true
    xdotool mousemove --window "$w" 150 300 click 1
    xdotool key --window "$w" ctrl+a BackSpace
    for line in "$@"; do
        xdotool type --delay 5 --window "$w" "$line"
        xdotool key --window "$w" Return
    done
}
export LC_ALL=C.UTF-8
for lang in ja en; do
    code=ENU
    [[ $lang == ja ]] && code=JPN
    for size in 1024x700 1600x1000; do
        settings "$(printf '[MForm]\nLang=%s\n[SpeedTrackBar]\nPosition=0\n' "$code")"
        start_orvanta "$size"
        type_lines "${stack_read[@]}"
        # Auto Step paused by One Step, then steps up to the load from the stack.
        keys F5 F6
        for _ in 1 2 3 4; do keys F6; done
        sleep 0.5
        shot "effective-address-stack-$lang-$size-stack"
        keys F6
        sleep 0.5
        shot "effective-address-stack-$lang-$size-stack-loaded"
        focused_keys Return
        type_lines "${outside_read[@]}"
        keys F5 F6
        for _ in 1 2; do keys F6; done
        sleep 0.5
        shot "effective-address-stack-$lang-$size-outside"
        stop_orvanta
    done
done
