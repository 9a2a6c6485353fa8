#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts Orvanta.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
echo "Orvanta: the headless core is built; the main window is not there yet."
