#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts Orvanta in the project root.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/app/orvanta
