# An installed layout (bin/orvanta beside share/orvanta with the help and the samples), in
# Japanese and in English at 1024x700: first with XDG_DATA_HOME naming a folder that cannot be
# made (a file stands in its way): the first paint's box says why and where the files go
# meanwhile; then with a fresh XDG_DATA_HOME: the sample opens from the learner's own folder, and
# the folder's listing is printed.
start_installed() { # LANG DATA_HOME
    local code=ENU
    [[ $1 == ja ]] && code=JPN
    new_run_dir
    mkdir -p "$run_dir/bin" "$run_dir/share/orvanta"
    mv "$run_dir/orvanta" "$run_dir/bin/"
    mv "$run_dir/SRC" "$run_dir/Help_html" "$run_dir/share/orvanta/"
    printf '[MForm]\nLang=%s\n' "$code" >"$run_dir/bin/orvanta.ini"
    (cd /tmp && XDG_DATA_HOME="$2" exec "$run_dir/bin/orvanta") &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -n "$(window_id)" ]] && break
        sleep 0.2
    done
    sleep 1.5
    xdotool windowsize "$(window_id)" 1024 700
    sleep 0.5
}
export LC_ALL=C.UTF-8
for lang in ja en; do
    blocked=$(mktemp -d "$work/blocked-XXXXXX")
    printf 'a file\n' >"$blocked/taken"
    start_installed "$lang" "$blocked/taken"
    shot "user-folder-$lang-not-made"
    focused_keys Escape
    sleep 0.5
    shot "user-folder-$lang-after-the-box"
    stop_orvanta
    fresh=$(mktemp -d "$work/data-XXXXXX")
    start_installed "$lang" "$fresh"
    shot "user-folder-$lang-made"
    echo "The learner's folder ($lang):" && ls "$fresh/Orvanta/SRC"
    stop_orvanta
done
