#!/usr/bin/env bash
# A real search with one libFuzzer target: tools/fuzz.sh TARGET SECONDS
#   TARGET   fuzz_assemble or fuzz_run
#   SECONDS  how long to search
# Builds the clang build in build/fuzz (ASan + UBSan + libFuzzer, the project's warnings as
# errors, so a warning only clang gives stops here), searches from a copy of fuzz/corpus (new
# inputs stay in build/fuzz/corpus-TARGET, the checked-in seeds are never touched) and prints
# executions, coverage and findings. Findings land in build/fuzz/findings-TARGET/, the whole log
# in build/fuzz/fuzz-TARGET.log; minimise one with
#   build/fuzz/fuzz/TARGET -minimize_crash=1 -runs=100000 FILE
# and put the result in fuzz/regressions/. FUZZ_JOBS (default 2) processes search in parallel.
# Exit status: 0 no finding in this search, 1 a finding (crash, sanitizer report, leak, hang or
# out of memory) or a search that did not run, 2 the build failed, 3 bad arguments.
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

scripts/install-deps.sh test
# Configured every time: a build folder from before the warnings became errors gets them too.
buildlog=$build/build.log
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON -DORVANTA_BUILD_TESTS=OFF \
        -DORVANTA_WERROR=ON &&
       cmake --build "$build" --target "$target" -j "$(nproc)"; } >"$buildlog" 2>&1; then
    # The compiler's words without ninja's progress lines.
    grep -v -E '^\[[0-9]+/[0-9]+\] ' "$buildlog" >&2 || true
    echo "fuzz build of $target failed (whole log: $buildlog)" >&2
    exit 2
fi

corpus=$build/corpus-$target
findings=$build/findings-$target
log=$build/fuzz-$target.log
mkdir -p "$corpus" "$findings"
cp -n fuzz/corpus/* "$corpus"/ 2>/dev/null || true
# Findings of earlier searches stay for minimising; only those of this search decide the result.
stamp=$build/search-start-$target
touch "$stamp"

# Fork mode keeps searching after a finding; every input has at most 60 s (a slower one is a
# hang finding); leaks are findings too. -len_control=0 lets mutations use the whole -max_len
# at once: with the default slow growth no input ever grew past the largest seed (4 KB).
set +e
"$build/fuzz/$target" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -max_len=65536 -len_control=0 \
    -dict=fuzz/casl.dict -artifact_prefix="$findings/" "$corpus" fuzz/regressions >"$log" 2>&1
status=$?
set -e

# Edges the final corpus covers, counted by one plain pass over it (the fork mode's own "cov"
# counts differently); the pass is a replay of the whole corpus, so what it finds counts too.
passlog=$build/corpus-pass-$target.log
set +e
"$build/fuzz/$target" -runs=0 -timeout=60 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
    "$corpus" >"$passlog" 2>&1
passStatus=$?
set -e
edges=$(grep -E 'INITED cov:' "$passlog" | sed -E 's/.*cov: ([0-9]+).*/\1/' || true)

# The fork mode's status lines: "#EXECS: cov: EDGES ft: ... crash: ... time: ..."
last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
# Inputs slower than 10 s (slow-unit-*) are kept for a look; only beyond -timeout they are hangs.
new=$(find "$findings" -type f ! -name 'slow-unit-*' -newer "$stamp" | sort)
slow=$(find "$findings" -type f -name 'slow-unit-*' -newer "$stamp" | wc -l)
newCount=$(grep -c . <<<"$new" || true)
older=$(($(find "$findings" -type f | wc -l) - newCount - slow))
echo "target:      $target"
echo "seconds:     $seconds ($jobs processes)"
echo "executions:  $(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")"
echo "coverage:    ${edges:-?} edges (one plain pass over the final corpus)"
echo "corpus:      $(find "$corpus" -type f | wc -l) inputs"
# A finding's name says its kind: crash-, leak-, timeout- or oom-.
echo "findings:    $newCount"
[[ -n $new ]] && sed 's/^/  /' <<<"$new"
[[ $slow -gt 0 ]] && echo "  and $slow inputs slower than 10 s, no hang (slow-unit-* in $findings/)"
[[ $older -gt 0 ]] && echo "  and $older from earlier searches in $findings/"
grep -h -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|fuzz finding' \
    "$log" "$passlog" | sed -E 's/^==[0-9]+==//' | sort | uniq -c | sed 's/^/  /' || true
echo "log:         $log"

if [[ $status -eq 0 && $passStatus -eq 0 && -n $last && $newCount -eq 0 ]]; then
    echo "result:      passed"
    exit 0
fi
[[ -z $last ]] && { echo "the search never ran; its log ends:"; tail -n 20 "$log"; }
# The fork mode keeps only the report's first lines: each finding (three at most) is replayed
# once so that the report, stack included, is in this output (a CI log is all there is).
head -n 3 <<<"$new" | while read -r finding; do
    [[ -n $finding ]] || continue
    echo "replay of $finding:"
    "$build/fuzz/$target" -timeout=60 -rss_limit_mb=4096 "$finding" 2>&1 |
        grep -v -E '^INFO:|Running [0-9]+ inputs|^Executed |^\*\*\*' | head -n 60 || true
done
echo "result:      FAILED (search exit $status, corpus pass exit $passStatus, $newCount findings)"
exit 1
