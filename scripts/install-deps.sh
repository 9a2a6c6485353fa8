#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, only those missing. Quiet when all are there.
#   scripts/install-deps.sh run [PACKAGE...]   building and running Orvanta (./run.sh)
#   scripts/install-deps.sh test [PACKAGE...]  that, and what the tests, the benchmarks and the
#                                              fuzz targets need (./test.sh, tools/fuzz.sh)
# PACKAGE: more that a caller needs for itself (tools/shot.sh adds imagemagick and xdotool).
set -euo pipefail

# The compiler and the build tools; Qt 6, with the translations of the buttons of its own
# dialogs; the CJK fonts the Japanese texts are drawn with; xdg-open, which opens the help pages
# in the learner's browser.
run_packages=(g++ cmake ninja-build qt6-base-dev libqt6printsupport6 qt6-translations-l10n
              fonts-noto-cjk xdg-utils)
# GoogleTest and Google Benchmark. clang and its runtimes (sanitizers, libFuzzer) build the fuzz
# targets of tools/fuzz.sh. pdftotext and pdffonts read the PDF files the printing tests write.
# A virtual X server and a window manager for the tests that need a real one's frames
# (tests/qt/run-with-window-manager.sh). desktop-file-validate checks the installed menu entry.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev poppler-utils
               xvfb openbox desktop-file-utils)

case "${1:-}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/install-deps.sh run|test [PACKAGE...]" >&2
    exit 2
    ;;
esac
shift
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
