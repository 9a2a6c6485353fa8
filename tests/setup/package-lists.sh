#!/usr/bin/env bash
# What ./run.sh and ./test.sh ask apt-get to install on a machine that has none of the packages:
# run.sh only what building and running Orvanta needs, test.sh that and the test tools as well.
# Each script's own install line runs with stand-ins for dpkg-query (nothing is installed),
# apt-get (which writes down what it is asked for) and sudo.
set -euo pipefail
cd "$1"

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = install ] || exit 0
for p in "$@"; do
    case $p in -*|install) ;; *) echo "$p" >>"$ASKED" ;; esac
done
STUB
chmod +x "$stubs"/*

# The packages apt-get is asked for by the install line of the script $1.
asked_by() {
    local line
    line=$(grep -m1 '^scripts/install-deps.sh' "$1") || {
        echo "FAILED: $1 has no line that runs scripts/install-deps.sh" >&2
        exit 1
    }
    export ASKED="$stubs/asked-$1"
    : >"$ASKED"
    PATH="$stubs:$PATH" bash -c "$line" >/dev/null
    sort -u "$ASKED"
}

needed_to_run=(g++ cmake ninja-build qt6-base-dev libqt6printsupport6 qt6-translations-l10n
               fonts-noto-cjk xdg-utils)
only_for_tests=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev poppler-utils
                xvfb openbox desktop-file-utils)

status=0
run=$(asked_by run.sh)
tests=$(asked_by test.sh)
for p in "${needed_to_run[@]}"; do
    grep -qx -- "$p" <<<"$run" || { echo "FAILED: run.sh does not install $p" >&2; status=1; }
done
for p in "${only_for_tests[@]}"; do
    if grep -qx -- "$p" <<<"$run"; then
        echo "FAILED: run.sh installs $p, which only the tests need" >&2
        status=1
    fi
done
for p in "${needed_to_run[@]}" "${only_for_tests[@]}"; do
    grep -qx -- "$p" <<<"$tests" || { echo "FAILED: test.sh does not install $p" >&2; status=1; }
done
exit $status
