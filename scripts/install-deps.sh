#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those missing. Quiet when all are there.
set -euo pipefail

# clang and its runtimes (sanitizers, libFuzzer) build the fuzz targets of tools/fuzz.sh.
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-base-dev libqt6printsupport6 qt6-translations-l10n fonts-noto-cjk)
# pdftotext and pdffonts read the PDF files the printing tests write.
packages+=(poppler-utils)
# A virtual X server and a window manager for the tests that need a real one's frames
# (tests/qt/run-with-window-manager.sh).
packages+=(xvfb openbox)
# Extra packages a caller needs for itself (tools/shot.sh adds imagemagick and xdotool).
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
