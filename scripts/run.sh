#!/usr/bin/env bash
# Installs what is missing, builds Korvel.exe and starts it under Wine: on the desktop's display
# when there is one, otherwise on a virtual display, where it saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/run -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/run --target Korvel --parallel "$(nproc)"
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
korvel=build/run/bin/Korvel.exe
korvel_virtual_display=
source scripts/virtual-display.sh
wineboot --init >/dev/null 2>&1 && wineserver -w
scripts/wine-fonts.sh
if [ -z "$korvel_virtual_display" ]; then
  exec wine "$korvel"
fi
wine explorer /desktop=Korvel,1280x1024 "$korvel" &
sleep 8
screenshot=$PWD/build/run/korvel.png
import -window root "$screenshot"
echo "Korvel runs on the virtual display $DISPLAY; screenshot: $screenshot"
echo "Press Return to quit."
read -r _ || true
wineserver -k
