# The box of a settings file whose folder refuses the write, at 1024x700, in each language on a
# desktop whose own messages speak the other one: the system's reason speaks the box's language.
# The folder is made immutable while the window is up (which refuses even the superuser, as a
# read-only folder refuses a learner); the write is a fast run's end putting the file at the head
# of the recent files.
short=$'MAIN\tSTART\n\tRET\n\tEND'
for lang in ja en; do
    if [[ $lang == ja ]]; then
        export LC_ALL=C.UTF-8 LANGUAGE=en
    else
        export LC_ALL=C.UTF-8 LANGUAGE=ja
    fi
    start_in "$lang" 1024x700
    chattr +i "$run_dir"
    type_program "$short"
    menu_keys alt+r f
    sleep 1.5
    shot "settings-refused-$lang-1024x700"
    chattr -i "$run_dir"
    stop_orvanta
done
unset LANGUAGE
