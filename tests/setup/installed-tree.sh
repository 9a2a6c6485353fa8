#!/usr/bin/env bash
# An installed Orvanta finds its help and samples. The build installed into a temporary prefix
# holds both programs, the help pages in both languages, the samples, the manual of orvanta-batch
# where its --help says, a desktop menu entry that passes desktop-file-validate and starts the
# installed program, and its icon. orvanta-batch runs the installed sample. The installed window
# program, started offscreen from another folder in English and then in Japanese with
# share/orvanta/ read-only, makes the learner's folder under XDG_DATA_HOME with copies of the
# samples at its first start and opens the copy of its language: the settings file it writes
# beside itself lists that file at the head of the recent files, which happens only once the file
# was opened (the last file of its settings, which it puts there first, is another). The second
# start overwrites nothing in that folder, and share/orvanta/ is left as it was installed.
set -euo pipefail
build=$1

work=$(realpath "$(mktemp -d)")
program=""
cleanup() {
    if [[ -n $program ]]; then kill "$program" 2>/dev/null || true; fi
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
for f in bin/orvanta bin/orvanta-batch share/orvanta/Help_html/index.html \
    share/orvanta/Help_html/en/index.html share/orvanta/Help_html/ja/index.html \
    share/orvanta/Help_html/en/getting-started.html share/orvanta/Help_html/ja/getting-started.html \
    share/orvanta/SRC/CopyOrvantaENU.txt share/orvanta/SRC/CopyOrvantaJPN.txt \
    share/applications/orvanta.desktop share/icons/hicolor/scalable/apps/orvanta.svg \
    share/doc/orvanta/orvanta-batch.md; do
    [[ -f $prefix/$f ]] || fail "not installed: $f"
done
entry=$share/applications/orvanta.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
grep -qx "Exec=$prefix/bin/orvanta" "$entry" || fail "the menu entry starts $(grep '^Exec=' "$entry")"

out=$("$prefix/bin/orvanta-batch" --run "$share/orvanta/SRC/CopyOrvantaENU.txt" 2>/dev/null) ||
    fail "orvanta-batch ended with $? on the installed sample"
[[ $out == "SUM = 55" ]] || fail "orvanta-batch printed '$out' for the installed sample"
"$prefix/bin/orvanta-batch" --help | grep -q "share/doc/orvanta/orvanta-batch.md where Orvanta" ||
    fail "orvanta-batch --help does not name its installed manual"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
settings=$prefix/bin/orvanta.ini
installed=$(cd "$share/orvanta" && find . -type f -exec md5sum {} + | sort)
chmod -R a-w "$share/orvanta"
export XDG_DATA_HOME=$work/data
mine=$XDG_DATA_HOME/Orvanta/SRC
for lang in ENU JPN; do
    printf '[MForm]\nLang=%s\n[Last]\nFileName=%s\n' "$lang" "$work/earlier.txt" >"$settings"
    QT_QPA_PLATFORM=offscreen ORVANTA_LOCK_FILE="$work/orvanta.lock" "$prefix/bin/orvanta" \
        >"$work/program.log" 2>&1 &
    program=$!
    sample="$mine/CopyOrvanta$lang.txt"
    # The program writes its settings as it opens the sample; it is given a minute for that.
    for _ in $(seq 300); do
        grep -qxF "0=$sample" "$settings" && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.2
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    grep -qxF "0=$sample" "$settings" ||
        fail "$lang: the installed program did not open $sample; its settings:
$(cat "$settings")
its output:
$(cat "$work/program.log")"
    # The learner's work, which the next start must keep.
    [[ $lang == ENU ]] && printf '; my work\n' >"$sample"
done
[[ $(cat "$mine/CopyOrvantaENU.txt") == "; my work" ]] || fail "a later start overwrote $mine"
cmp -s "$share/orvanta/SRC/CopyOrvantaJPN.txt" "$mine/CopyOrvantaJPN.txt" ||
    fail "$mine/CopyOrvantaJPN.txt is no copy of the installed sample"
[[ $(cd "$share/orvanta" && find . -type f -exec md5sum {} + | sort) == "$installed" ]] ||
    fail "the program changed share/orvanta/"
chmod -R u+w "$share/orvanta"
