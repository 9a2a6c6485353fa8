# The boxes about a settings file the program cannot use, in Japanese: one made read-only while
# the window is up (said when a fast run's end writes the recent files) at 1024x700 and 1600x1000,
# and one too large to read (over 8 MiB, said when the start reads it, before the window shows).
# The program's own reason speaks the box's language.
desktop_language ja
short=$'MAIN\tSTART\n\tRET\n\tEND'
for size in 1024x700 1600x1000; do
    settings $'[MForm]\nLang=JPN\n'
    start_orvanta "$size"
    chmod 444 "$run_dir/orvanta.ini"
    type_program "$short"
    menu_keys alt+r f
    sleep 1.5
    shot "settings-boxes-ja-$size-read-only"
    stop_orvanta
done
# Unreadable: the language is the desktop's.
settings "$(head -c 8388609 /dev/zero | tr '\0' ';')"
start_orvanta
sleep 1
shot "settings-boxes-ja-too-large"
stop_orvanta
