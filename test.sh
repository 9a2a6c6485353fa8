#!/usr/bin/env bash
# Installs what is missing, builds with ASan + UBSan and -Werror, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev -DORVANTA_WERROR=ON >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
