#!/usr/bin/env bash
# Installs what is missing, builds with ASan + UBSan and -Werror (the benchmarks too), and runs
# every test; each benchmark runs once as a smoke test (the dev preset turns them on).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset dev -DORVANTA_WERROR=ON >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
