#!/usr/bin/env bash
# A configure without Qt 6 says that the window program is left out and why, and a build without
# the tests makes no fuzz replay program (only the tests run them).
set -euo pipefail
source=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake -S "$source" -B "$work" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DORVANTA_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 ||
    fail "the configure without Qt 6 failed: $(cat "$work/configure.log")"
grep -q "Qt 6 (Widgets, PrintSupport) was not found: the window program orvanta is" \
    "$work/configure.log" || fail "the configure without Qt 6 did not say so:
$(cat "$work/configure.log")"
targets=$(ninja -C "$work" -t targets all)
grep -q "^tools/batch/orvanta-batch:" <<<"$targets" || fail "orvanta-batch is not built"
for left_out in src/app/orvanta fuzz/fuzz_assemble_replay fuzz/fuzz_run_replay; do
    if grep -q "^$left_out:" <<<"$targets"; then
        fail "$left_out is built"
    fi
done
