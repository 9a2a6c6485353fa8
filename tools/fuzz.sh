#!/usr/bin/env bash
# A real search with one libFuzzer target: tools/fuzz.sh TARGET SECONDS
#   TARGET   fuzz_assemble or fuzz_run
#   SECONDS  how long to search
# Builds the clang build in build/fuzz (ASan + UBSan + libFuzzer), searches from a copy of
# fuzz/corpus (new inputs stay in build/fuzz/corpus-TARGET, the checked-in seeds are never
# touched) and prints executions, coverage and findings. Findings land in
# build/fuzz/findings-TARGET/, the whole log in build/fuzz/fuzz-TARGET.log; minimise one with
#   build/fuzz/fuzz/TARGET -minimize_crash=1 -runs=100000 FILE
# and put the result in fuzz/regressions/. FUZZ_JOBS (default 2) processes search in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 2 || ! "$1" =~ ^fuzz_(assemble|run)$ || ! "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh fuzz_assemble|fuzz_run SECONDS" >&2
    exit 3
fi
target=$1
seconds=$2
jobs=${FUZZ_JOBS:-2}
build=build/fuzz

scripts/install-deps.sh
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON -DORVANTA_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target "$target" -j "$jobs" >/dev/null

corpus=$build/corpus-$target
findings=$build/findings-$target
log=$build/fuzz-$target.log
mkdir -p "$corpus" "$findings"
cp -n fuzz/corpus/* "$corpus"/ 2>/dev/null || true

# Fork mode keeps searching after a finding; every input has at most 60 s (a slower one is a
# hang finding); leaks are findings too. -len_control=0 lets mutations use the whole -max_len
# at once: with the default slow growth no input ever grew past the largest seed (4 KB).
set +e
"$build/fuzz/$target" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -max_len=65536 -len_control=0 \
    -dict=fuzz/casl.dict -artifact_prefix="$findings/" "$corpus" fuzz/regressions >"$log" 2>&1
set -e

# The fork mode's status lines: "#EXECS: cov: EDGES ft: ... crash: ... time: ..."
last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1)
echo "target:      $target"
echo "seconds:     $seconds ($jobs processes)"
echo "executions:  $(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")"
# Edges the final corpus covers, counted by one plain pass over it (the fork mode's own "cov"
# counts differently).
edges=$("$build/fuzz/$target" -runs=0 "$corpus" 2>&1 | grep -E 'INITED cov:' |
    sed -E 's/.*cov: ([0-9]+).*/\1/')
echo "coverage:    ${edges:-?} edges (one plain pass over the final corpus)"
echo "corpus:      $(find "$corpus" -type f | wc -l) inputs"
echo "findings:    $(find "$findings" -type f | wc -l) (oom/timeout/crash: $(sed -E 's/.*crash: ([0-9/]+).*/\1/' <<<"$last"))"
find "$findings" -type f -printf '  %p\n'
grep -h -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|internal-error box' "$log" |
    sed -E 's/^==[0-9]+==//' | sort | uniq -c | sed 's/^/  /' || true
echo "log:         $log"
